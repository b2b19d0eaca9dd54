#include "engine/SqlRowStream.h"

#include <sqlite3.h>

namespace brevant::engine {

SqlRowStream::SqlRowStream(SqlDatabase& database, const std::string& sql, const SqlParameters& parameters)
    : database_(&database), statement_(database.prepareUncached(sql))
{
    try {
        database.bind(statement_, sql, parameters);
    } catch (...) {
        sqlite3_finalize(statement_);
        throw;
    }
    columns_ = SqlDatabase::columnsOf(statement_);
    database.streams_.insert(this);
}

SqlRowStream::~SqlRowStream()
{
    if (database_)
        database_->streams_.erase(this);
    detach();
}

void SqlRowStream::detach()
{
    if (!database_)
        return;
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    database_->reads_.endStatement();
    database_ = nullptr;
    atEnd_ = true;
}

size_t SqlRowStream::read(size_t count, std::vector<std::vector<Value>>& rows)
{
    if (!database_)
        return 0;
    // Whatever happens, the tables let go of what they keep for the statement until the next read.
    struct EndOfRead {
        StatementReads& reads;
        ~EndOfRead() { reads.endStatement(); }
    } endOfRead{database_->reads_};
    size_t added = 0;
    try {
        while (!atEnd_ && added < count) {
            if (database_->step(statement_, rows))
                ++added;
            else
                atEnd_ = true;
        }
    } catch (...) {
        atEnd_ = true;
        throw;
    }
    if (atEnd_)
        sqlite3_reset(statement_);
    return added;
}

}  // namespace brevant::engine
