#pragma once

// Offers the stock screens to the screens they build on, at start-up: the materials list as the
// service menu's stock item picker, the stock group picker to the customers' discount screen.

namespace brevant::stock {

void offerStockScreens();

}  // namespace brevant::stock
