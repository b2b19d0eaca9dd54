#pragma once

// A new record whose key must stay unique (a code within its company or its line): the check
// runs again under the table's append lock, just before the record is written, so that two
// workstations cannot both add the same key between their checks and their writes.

#include "engine/Table.h"

#include <functional>

namespace brevant::data {

// Posts the pending insert of `table` unless `taken`, run under the append lock, finds the key
// given meanwhile; the insert is then cancelled and false answered. The engine's errors pass on,
// the insert still pending, for the caller to cancel.
bool postInsertUnlessTaken(engine::Table& table, const std::function<bool()>& taken);

}  // namespace brevant::data
