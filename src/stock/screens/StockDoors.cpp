#include "stock/screens/StockDoors.h"

#include "stock/screens/TListDisCodesForm.h"
#include "stock/screens/TStockGroupListForm.h"
#include "ui/common/ChildScreen.h"

#include <QPushButton>

namespace brevant::stock {

QDialog* openStockGroupPicker(const StockGroupPick& request, QWidget* opener,
                              std::function<void(const StockGroupPick::Answer&)> answered)
{
    auto* picker = new TStockGroupListForm(request.dataFolder, request.settingsFile, opener);
    picker->iCoyCode = request.iCoyCode;
    picker->sLineCode = request.sLineCode;
    return ui::openChildScreen<TStockGroupListForm>(picker, [answered = std::move(answered)](TStockGroupListForm& closed) {
        const bool picked = closed.result() == QDialog::Accepted && !closed.sCodeHolder.isEmpty();
        answered(picked ? StockGroupPick::Answer(closed.sCodeHolder) : std::nullopt);
    });
}

QDialog* openMaterialsList(const StockCodePick& request, QWidget* opener,
                           std::function<void(const StockCodePick::Answer&)> answered)
{
    auto* list = new TListDisCodesForm(request.dataFolder, request.settingsFile, opener);
    list->iCoyCode = request.iCoyCode;
    list->selectButton->setEnabled(request.canSelect);
    return ui::openChildScreen<TListDisCodesForm>(list, [answered = std::move(answered)](TListDisCodesForm& closed) {
        const QString code = closed.CodeHolder.trimmed();
        const bool picked = closed.result() == QDialog::Accepted && closed.bSelected && !code.isEmpty();
        answered(picked ? StockCodePick::Answer(code) : std::nullopt);
    });
}

}  // namespace brevant::stock
