#pragma once

// The materials list's grid: stock code, bar code, supplier, group, description, price, units
// in stock and alternate code of each item; its row colours; and what the screen reads from a
// row (the stock code "Select" hands back, the picture path, whether it is discontinued).

#include "ui/common/QueryListModel.h"

#include <string>
#include <vector>

namespace brevant::stock {

namespace materialList {
enum Column { StockCode, BarCode, Supplier, Group, Description, Price, InStock, AlternateCode };
}

std::vector<ui::ListColumn> materialListColumns();

// Every column the screen reads from a row.
std::vector<std::string> materialRowColumns();

// What colours an item's row.
struct MaterialStockState {
    bool active = true;    // MATACTIVE not 0
    double inStock = 0;    // NOITEMS
    double warnAt = 0;     // ITEMWARN; 0 means no warning level
};
// Discontinued items yellow with black text, selected or not; the selected row blue with
// window-coloured text; items at or below their warning level red with black text (white on red
// is too faint to read);
// the others money green with black text.
ui::CellColours materialRowColours(const MaterialStockState& item, bool selected);
ui::CellColours materialCellColours(const ui::QueryListModel& list, const QModelIndex& cell, bool selected);

// Read from a row; a row that is not there reads as empty, and as not active.
QString materialCode(const ui::QueryListModel& list, int row);
QString materialImageLocation(const ui::QueryListModel& list, int row);
bool isActiveMaterial(const ui::QueryListModel& list, int row);

}  // namespace brevant::stock
