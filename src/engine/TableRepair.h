#pragma once

// Mends what a crash can leave in a data folder, for the data tool's "repair": a pack cut short
// between its renames, files left beside a table by a pack or an index build that never
// finished, a header that counts a record the file does not wholly hold, and an index that lags
// its table. Needs exclusive use of each table it changes; it never drops a whole record.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brevant::engine {

struct RepairReport {
    std::vector<std::string> done;  // what was mended, each a sentence naming the file
    std::vector<std::string> left;  // what still needs someone: a table in use, damage beyond repair
};

RepairReport repairTable(const std::filesystem::path& file);
RepairReport repairFolder(const std::filesystem::path& folder);

// The whole records that `file` holds, when its header is sound but counts more than that
// (an append cut short); nothing otherwise.
std::optional<uint32_t> wholeRecordsBelowCount(const std::filesystem::path& file);

}  // namespace brevant::engine
