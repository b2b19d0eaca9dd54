#pragma once

// The machine's local date today, as a table's header records its last update.

#include "engine/DateTime.h"

namespace brevant::engine {

Date localToday();

}  // namespace brevant::engine
