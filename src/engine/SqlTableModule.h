#pragma once

// The SQLite virtual-table module "dbf" over the engine's tables, and the SQL functions that
// replace SQLite's ASCII-only ones.

#include "engine/EngineError.h"

#include <optional>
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

    // The engine's own error behind a failed step of the statement (a table another workstation
    // holds, a damaged file), which SQLite passes on only as text: kept here, so that the
    // statement fails with it, its kind and its file, rather than as an SQL error.
    void keepError(const std::exception& error);
    std::optional<EngineError> takeError();

private:
    std::vector<Table*> tables_;
    std::optional<EngineError> error_;
};

void registerTableModule(sqlite3* db, StatementReads& reads);
void registerSqlFunctions(sqlite3* db);

}  // namespace brevant::engine
