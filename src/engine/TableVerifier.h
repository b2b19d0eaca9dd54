#pragma once

// Checks a table and its memo file without changing them: the header, the record area, the
// values of typed columns and the memo chains. Used by the data tool's "verify".

#include <filesystem>
#include <string>
#include <vector>

namespace brevant::engine {

class Table;

// What a check of one table found, and which of it `repairTable` mends.
struct TableCheck {
    std::vector<std::string> findings;  // each a sentence naming the file; empty when all is well
    bool packInterrupted = false;       // a pack stopped between its renames
    bool countPastEnd = false;          // the header counts records that the file does not hold
    bool indexDisagrees = false;        // the index lacks keys, holds others, or its tree is damaged
    bool otherDamage = false;           // findings that no repair mends (values, memo chains)
    bool repairable() const { return !otherDamage && (packInterrupted || countPastEnd || indexDisagrees); }
};

// Checks one table without changing it (an interrupted pack is reported, not finished).
TableCheck checkTable(const std::filesystem::path& file);
// The same for a table already open; shows its deleted rows and moves its cursor.
TableCheck checkTable(Table& table);

// The findings for one table, each a sentence naming the file; empty when all is well.
std::vector<std::string> verifyTable(const std::filesystem::path& file);
// The same for a table already open; shows its deleted rows and moves its cursor.
std::vector<std::string> verifyTable(Table& table);

// The tables (*.dbf, any letter case) of a folder, in name order.
std::vector<std::filesystem::path> tablesInFolder(const std::filesystem::path& folder);

// The findings for every table in a folder.
std::vector<std::string> verifyFolder(const std::filesystem::path& folder);

}  // namespace brevant::engine
