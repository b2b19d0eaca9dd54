#pragma once

// What the stock list report prints, without the report: the list of the command line, and the
// columns the report reads of each listed item (its totals are StockListTotals). The materials
// list prints the list it shows; the command line prints the one below.

#include "stock/model/MaterialListStatements.h"

#include <QString>
#include <string>

namespace brevant::stock {

// The list the command line prints: the company's items as the materials list shows them when
// opened, all of them by stock code, or, given a line code, the line's items by group; with
// `nonStockOnly` only the non-stock items. A printed list reads from A to Z.
MaterialListQuery printedStockList(const QString& lineCode, bool nonStockOnly);

// The columns of a printed item (as runMaterialList selects them): its code, description, units
// in stock, price and whether it is a non-stock item.
std::string stockListColumns();

}  // namespace brevant::stock
