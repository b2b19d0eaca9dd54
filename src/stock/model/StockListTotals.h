#pragma once

// The totals of the stock list report: the units in stock and the stock value of the listed
// items. Only a positive count adds units; only a stock item (not a non-stock service or
// charge) with a price and a positive count adds value, price times count.

namespace brevant::stock {

struct StockListTotals {
    double dTotItems = 0;
    double dTotValue = 0;
};

struct StockListItem {
    double noItems = 0;   // NOITEMS
    double price = 0;     // MATPRICE
    bool nonStock = false;  // NONSTOCK 1
};

void addToTotals(StockListTotals& totals, const StockListItem& item);

}  // namespace brevant::stock
