#pragma once

// "Today" and "now" for the whole program, from one clock that tests can set.

#include <QDate>
#include <QDateTime>

namespace brevant::core {

QDateTime now();
QDate today();
// Fixes the clock at `moment` (tests); an invalid QDateTime returns to the system clock.
void setNow(const QDateTime& moment);

}  // namespace brevant::core
