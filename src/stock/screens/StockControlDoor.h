#pragma once

// The pickers' "New": the stock line maintenance screen for the picker's company, opened over
// the picker. When it cannot be opened the picker beeps and says so.

#include <QString>
#include <functional>

class QWidget;

namespace brevant::ui {
class ChildScreens;
}

namespace brevant::stock {

inline const QString kMaintenanceNotOpened =
    QStringLiteral("Could not open stock line maintenance.  There's a problem!");

// Opens the screen through the picker's `screens` (which give it the company); `whenClosed`
// runs once it has closed.
void openStockControl(ui::ChildScreens& screens, QWidget* picker, const QString& dataFolder,
                      const QString& settingsFile, std::function<void()> whenClosed);

}  // namespace brevant::stock
