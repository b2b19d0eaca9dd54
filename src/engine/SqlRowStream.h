#pragma once

// A statement read a few rows at a time, for a list that shows its first screenful before the
// rest is read. Between two reads the statement lets go of its tables: the index locks are
// released, so that other workstations write as usual while the list waits for the user to
// scroll, and what it kept of the files is dropped. The next read takes the tables again and
// goes on where the last stopped: a scan in record order then also meets the records added
// since, and every row is checked against the files as they are then. A statement whose order
// SQLite sorts itself reads every row before the first one; one whose order a table delivers
// (record order, or an order the scan sorts) reads only as far as the rows asked for.

#include "engine/SqlDatabase.h"

#include <string>
#include <vector>

namespace brevant::engine {

class SqlRowStream {
public:
    // Prepares and binds the statement; throws as SqlDatabase::query does. A database closed
    // before the stream ends it: the stream then reads no more.
    SqlRowStream(SqlDatabase& database, const std::string& sql, const SqlParameters& parameters);
    ~SqlRowStream();
    SqlRowStream(const SqlRowStream&) = delete;
    SqlRowStream& operator=(const SqlRowStream&) = delete;

    const std::vector<std::string>& columns() const { return columns_; }
    // Appends up to `count` more rows to `rows`; returns how many it added. Throws on an error
    // (the stream is then at its end).
    size_t read(size_t count, std::vector<std::vector<Value>>& rows);
    bool atEnd() const { return atEnd_; }

private:
    friend class SqlDatabase;
    // Finalizes the statement and forgets the database, which is closing.
    void detach();

    SqlDatabase* database_;
    sqlite3_stmt* statement_ = nullptr;
    std::vector<std::string> columns_;
    bool atEnd_ = false;
};

}  // namespace brevant::engine
