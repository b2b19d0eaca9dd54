#pragma once

// Packing after a deletion: the rows marked deleted are removed from the table files for good.
// A table is packed only while no other handle has it open, in this program or on another
// workstation; one in use is left as it is, its deleted rows kept hidden until a later pack.

#include <filesystem>
#include <string>
#include <vector>

namespace brevant::data {

// Packs one table of the folder: opens it for exclusive use, packs it and closes it. False,
// without a word, when that fails (the table is in use, or missing).
bool PackTheTable(const std::filesystem::path& folder, const std::string& table);

// Packs each table in turn, going on after a failure; answers the tables that were not packed.
std::vector<std::string> packTables(const std::filesystem::path& folder, const std::vector<std::string>& tables);

}  // namespace brevant::data
