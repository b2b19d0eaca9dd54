#pragma once

// The service menu screen whose items are free descriptions, for folders with the job side
// (TIMCODE); menus are built only for "POS" services.

#include "services/screens/ServiceMenuScreen.h"

namespace brevant::services {

class TSetServiceForm : public ServiceMenuScreen {
public:
    TSetServiceForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr)
        : ServiceMenuScreen(MenuItems::Descriptions, std::move(dataFolder), std::move(settingsFile), parent)
    {
    }
};

}  // namespace brevant::services
