#pragma once

// Offers the materials list to the service menu screen as its stock item picker; called once at
// start-up.

namespace brevant::stock {

void offerMaterialsList();

}  // namespace brevant::stock
