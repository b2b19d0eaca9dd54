#pragma once

// The rows of a table that belong to one key: those whose column holds exactly the key, reached
// through the index tag of the column's name (every key column of the folder has one), never by
// reading the whole table. The tag's range finds the rows whose key starts with the wanted one
// (SMITH-1 also reaches SMITH-10), so each row's column is compared whole as well.
//
// An empty key owns no rows: a row whose key column is blank belongs to nobody, and a deletion
// by a blank key would reach the blank rows of every customer or job.

#include "engine/Table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::data {

// Record numbers of the key's rows, in the tag's order; leaves `table` ordered by that tag.
std::vector<uint32_t> rowsWithKey(engine::Table& table, std::string_view column, std::string_view key);

// Whether one of the key's rows passes `test` (run on the table standing on the row); stops at
// the first that does.
bool anyRowWithKey(engine::Table& table, std::string_view column, std::string_view key,
                   const std::function<bool(const engine::Table&)>& test);

// Marks every row of the key deleted.
void deleteRowsWithKey(engine::Table& table, std::string_view column, std::string_view key);

// The same two on a table of the folder, opened for the call and closed again, so that no
// handle stays open to keep the table from being packed.
bool anyRowWithKey(const std::filesystem::path& folder, std::string_view table, std::string_view column,
                   std::string_view key, const std::function<bool(const engine::Table&)>& test);
void deleteRowsWithKey(const std::filesystem::path& folder, std::string_view table, std::string_view column,
                       std::string_view key);

}  // namespace brevant::data
