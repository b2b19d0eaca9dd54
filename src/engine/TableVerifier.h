#pragma once

// Checks a table and its memo file without changing them: the header, the record area, the
// values of typed columns and the memo chains. Used by the data tool's "verify".

#include <filesystem>
#include <string>
#include <vector>

namespace brevant::engine {

class Table;

// The findings for one table, each a sentence naming the file; empty when all is well.
std::vector<std::string> verifyTable(const std::filesystem::path& file);
// The same for a table already open; shows its deleted rows and moves its cursor.
std::vector<std::string> verifyTable(Table& table);

// The findings for every table (*.dbf, any letter case) in a folder.
std::vector<std::string> verifyFolder(const std::filesystem::path& folder);

}  // namespace brevant::engine
