#pragma once

// The stock side's doors: the stock group picker (stock::StockGroupPick) and the materials list
// as a stock code picker (stock::StockCodePick), each opened over the screen that asked and
// answering the code picked, or nothing. src/app opens them at start-up.

#include "stock/model/StockPicks.h"
#include "ui/common/Doors.h"

namespace brevant::stock {

QDialog* openStockGroupPicker(const StockGroupPick& request, QWidget* opener,
                              std::function<void(const StockGroupPick::Answer&)> answered);
QDialog* openMaterialsList(const StockCodePick& request, QWidget* opener,
                           std::function<void(const StockCodePick::Answer&)> answered);

}  // namespace brevant::stock
