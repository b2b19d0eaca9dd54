#pragma once

// The service menu screen whose items are stock items with a number of units, for folders
// without the job side; menus are built for any of the company's services.

#include "services/screens/ServiceMenuScreen.h"

namespace brevant::services {

class TSetServiceNJForm : public ServiceMenuScreen {
public:
    TSetServiceNJForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr)
        : ServiceMenuScreen(MenuItems::StockItems, std::move(dataFolder), std::move(settingsFile), parent)
    {
    }
};

}  // namespace brevant::services
