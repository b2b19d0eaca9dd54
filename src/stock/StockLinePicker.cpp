#include "stock/StockLinePicker.h"

namespace brevant::stock {

// The line picker is not in this build yet: the button opens nothing and the line stays.
void openStockLinePicker(QWidget*, const QString&, const QString&, int, std::function<void(const QString&)>) {}

}  // namespace brevant::stock
