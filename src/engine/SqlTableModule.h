#pragma once

// The SQLite virtual-table module "dbf" over the engine's tables, and the SQL functions that
// replace SQLite's ASCII-only ones.

struct sqlite3;

namespace brevant::engine {

void registerTableModule(sqlite3* db);
void registerSqlFunctions(sqlite3* db);

}  // namespace brevant::engine
