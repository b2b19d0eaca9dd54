#pragma once

// The record a row of a list came from, with the values that make it that record, for a change
// that must find it as listed (data::goToListedRecord).

#include "data/ListedRecord.h"
#include "ui/common/QueryListModel.h"

#include <initializer_list>
#include <optional>

namespace brevant::ui {

// Nothing when the row has no record number (no such row, or a statement without _RECNO).
std::optional<data::ListedRecord> listedRecord(const QueryListModel& list, int row,
                                               std::initializer_list<const char*> identity);

}  // namespace brevant::ui
