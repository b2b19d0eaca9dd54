#pragma once

// A decimal number as the user types it (a price, a percentage).

#include <QString>
#include <optional>

namespace brevant::core {

// The typed text, without blanks at either end, read in the user's locale (the C locale's form
// also accepted); nothing when it is not a number.
std::optional<double> decimalValue(const QString& typed);

}  // namespace brevant::core
