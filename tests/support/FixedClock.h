#pragma once

// Fixes the program's clock for as long as it lives, and gives the system clock back after.

#include "core/Clock.h"

#include <QDateTime>

namespace brevant::test {

class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment) { core::setNow(moment); }
    ~FixedClock() { core::setNow(QDateTime()); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

}  // namespace brevant::test
