#include "stock/screens/StockGroupPicker.h"

namespace brevant::stock {

namespace {

StockGroupPickerOpener& offeredPicker()
{
    static StockGroupPickerOpener opener;
    return opener;
}

}  // namespace

void setStockGroupPicker(StockGroupPickerOpener opener) { offeredPicker() = std::move(opener); }

bool stockGroupPickerReady() { return static_cast<bool>(offeredPicker()); }

void pickStockGroup(const StockGroupPickerCall& call, QWidget* parent, std::function<void(const QString&)> chosen)
{
    if (offeredPicker())
        offeredPicker()(call, parent, std::move(chosen));
}

}  // namespace brevant::stock
