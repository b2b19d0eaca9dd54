#pragma once

// The SQLite virtual-table module "dbf" over the engine's tables, and the SQL functions that
// replace SQLite's ASCII-only ones.

#include <vector>

struct sqlite3;

namespace brevant::engine {

class Table;

// The tables that the running statement has read. Each keeps what it read (record count, index
// pages, records) until the statement ends, when every one lets go.
class StatementReads {
public:
    void enrol(Table& table);
    void forget(Table& table);
    void endStatement();

private:
    std::vector<Table*> tables_;
};

void registerTableModule(sqlite3* db, StatementReads& reads);
void registerSqlFunctions(sqlite3* db);

}  // namespace brevant::engine
