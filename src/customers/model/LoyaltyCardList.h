#pragma once

// The card list of the loyalty screen: every arrangement of the company that holds a card
// number, whatever its dates or active flag, in customer-code order, with the customer's name.

#include "engine/SqlDatabase.h"

#include <string>

namespace brevant::customers {

std::string loyaltyCardListStatement();
// The company (":iCoyCode") and the card number that is none (":iValue", 0).
engine::SqlParameters loyaltyCardListParameters(int iCoyCode);

}  // namespace brevant::customers
