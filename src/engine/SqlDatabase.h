#pragma once

// SQL over the tables of a data folder, run by SQLite: every table of the folder is a virtual
// table named as the file (any letter case), and statements are SQL text with named
// parameters (":iCoyCode") that are bound, never pasted in.
//
// Behaviour the screens rely on: text is compared without trailing blanks; deleted rows never
// appear; dates compare as YYYY-MM-DD text, so a date parameter matches; a company code stored
// as text ("1" in CLIENTS) selects the same rows as the number 1; equality on a column that an
// index tag keys uses the tag. Each table also has the hidden column _RECNO, the record
// number, for results that are edited through the table afterwards.

#include "engine/SqlTableModule.h"
#include "engine/Value.h"

#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brevant::engine {

// Named parameters, set as integer, text, date or floating point ("iCoyCode" or ":iCoyCode").
class SqlParameters {
public:
    SqlParameters& set(const std::string& name, const Value& value);
    const std::map<std::string, Value>& values() const { return values_; }

private:
    std::map<std::string, Value> values_;
};

// A read-only row set.
struct SqlResult {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;

    int columnIndex(const std::string& name) const;  // -1 when absent; any letter case
    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
};

class SqlRowStream;

class SqlDatabase {
public:
    explicit SqlDatabase(const std::filesystem::path& folder);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // Runs a statement; throws an EngineError with SQLite's message (and the table engine's,
    // when a table could not be read) on failure.
    SqlResult query(const std::string& sql, const SqlParameters& parameters = {});

    // Columns whose text holds a number and is compared as one (the company code of the
    // customer and job tables).
    static bool isNumericTextColumn(const std::string& column);

private:
    friend class SqlRowStream;
    sqlite3_stmt* prepare(const std::string& sql);
    // A statement of its own, for a caller that keeps it.
    sqlite3_stmt* prepareUncached(const std::string& sql);
    void bind(sqlite3_stmt* statement, const std::string& sql, const SqlParameters& parameters) const;
    static std::vector<std::string> columnsOf(sqlite3_stmt* statement);
    // Adds the next row to `rows`; false at the end.
    bool step(sqlite3_stmt* statement, std::vector<std::vector<Value>>& rows);

    std::filesystem::path folder_;
    StatementReads reads_;
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
    std::set<SqlRowStream*> streams_;  // open on this database; ended when it closes
};

}  // namespace brevant::engine
