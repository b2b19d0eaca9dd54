#pragma once

// A list as it is exported: its columns, each with its title and how its numbers and dates are
// written, and its rows, given one at a time in the list's order. A cell's kind (text, whole
// number, number, date, date and time, logical, or none for an empty cell) is what the file
// keeps: a workbook holds numbers as numbers and dates as dates.

#include "engine/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brevant::exports {

struct ExportColumn {
    std::string title;              // UTF-8
    std::optional<int> decimals{};  // numbers shown with this many decimals; none: as they are
    std::string dateFormat{};       // a workbook's number format for dates; empty: the short date
};

using ExportRow = std::vector<engine::Value>;
// Gives every row of the list to `row`, in the list's order.
using ExportRows = std::function<void(const std::function<void(const ExportRow&)>& row)>;

}  // namespace brevant::exports
