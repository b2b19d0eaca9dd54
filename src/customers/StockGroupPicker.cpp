#include "customers/StockGroupPicker.h"

namespace brevant::customers {

void pickStockGroup(const StockGroupPickerCall&, QWidget*, std::function<void(const QString&)>)
{
    // Until the stock group picker is part of the build there is nothing to pick from.
}

}  // namespace brevant::customers
