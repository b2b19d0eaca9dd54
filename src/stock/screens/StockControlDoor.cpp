#include "stock/screens/StockControlDoor.h"

#include "stock/screens/TStockControlForm.h"
#include "ui/common/ChildScreen.h"
#include "ui/common/Prompts.h"

#include <exception>

namespace brevant::stock {

void openStockControl(ui::ChildScreens& screens, QWidget* picker, const QString& dataFolder,
                      const QString& settingsFile, std::function<void()> whenClosed)
{
    try {
        screens.open<TStockControlForm>(new TStockControlForm(dataFolder, settingsFile, picker),
                                        [whenClosed = std::move(whenClosed)](TStockControlForm&) { whenClosed(); });
    } catch (const std::exception&) {
        ui::refuse(picker, kMaintenanceNotOpened);
    }
}

}  // namespace brevant::stock
