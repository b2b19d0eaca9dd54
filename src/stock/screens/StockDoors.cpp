#include "stock/screens/StockDoors.h"

#include "stock/screens/TListDisCodesForm.h"
#include "stock/screens/TStockGroupListForm.h"

#include <QPushButton>

namespace brevant::stock {

QDialog* openStockGroupPicker(const StockGroupPick& request, QWidget* opener,
                              std::function<void(const StockGroupPick::Answer&)> answered)
{
    auto* picker = new TStockGroupListForm(request.dataFolder, request.settingsFile, opener);
    picker->sLineCode = request.sLineCode;
    return ui::openBehindDoor(request, picker, std::move(answered),
                              [](TStockGroupListForm& closed) { return ui::codePicked(closed.picked()); });
}

QDialog* openMaterialsList(const StockCodePick& request, QWidget* opener,
                           std::function<void(const StockCodePick::Answer&)> answered)
{
    auto* list = new TListDisCodesForm(request.dataFolder, request.settingsFile, opener);
    list->selectButton->setEnabled(request.canSelect);
    return ui::openBehindDoor(request, list, std::move(answered),
                              [](TListDisCodesForm& closed) { return ui::codePicked(closed.picked()); });
}

}  // namespace brevant::stock
