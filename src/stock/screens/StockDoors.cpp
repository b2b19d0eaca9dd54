#include "stock/screens/StockDoors.h"

#include "stock/screens/TListDisCodesForm.h"
#include "stock/screens/TStockGroupListForm.h"
#include "ui/common/ChildScreen.h"

#include <QPushButton>

namespace brevant::stock {

namespace {

// A pick of an empty code (an empty list's "Select") hands nothing back.
std::optional<QString> codePicked(const std::optional<QString>& picked)
{
    return picked && !picked->isEmpty() ? picked : std::nullopt;
}

}  // namespace

QDialog* openStockGroupPicker(const StockGroupPick& request, QWidget* opener,
                              std::function<void(const StockGroupPick::Answer&)> answered)
{
    auto* picker = new TStockGroupListForm(request.dataFolder, request.settingsFile, opener);
    picker->iCoyCode = request.iCoyCode;
    picker->sLineCode = request.sLineCode;
    return ui::openChildScreen<TStockGroupListForm>(picker, [answered = std::move(answered)](TStockGroupListForm& closed) {
        answered(codePicked(closed.picked()));
    });
}

QDialog* openMaterialsList(const StockCodePick& request, QWidget* opener,
                           std::function<void(const StockCodePick::Answer&)> answered)
{
    auto* list = new TListDisCodesForm(request.dataFolder, request.settingsFile, opener);
    list->iCoyCode = request.iCoyCode;
    list->selectButton->setEnabled(request.canSelect);
    return ui::openChildScreen<TListDisCodesForm>(list, [answered = std::move(answered)](TListDisCodesForm& closed) {
        answered(codePicked(closed.picked()));
    });
}

}  // namespace brevant::stock
