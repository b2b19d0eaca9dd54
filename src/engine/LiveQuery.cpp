#include "engine/LiveQuery.h"

#include "engine/EngineError.h"

namespace brevant::engine {

namespace {

void assign(Table& table, const LiveQuery::Assignments& values)
{
    for (const auto& [column, value] : values)
        table.setValue(column, value);
}

}  // namespace

LiveQuery::LiveQuery(SqlDatabase& database, const std::string& tableName, std::string sql, SqlParameters parameters)
    : database_(database),
      table_(Table::open(database.folder(), tableName)),
      sql_(std::move(sql)),
      parameters_(std::move(parameters))
{
    refresh();
}

void LiveQuery::refresh()
{
    result_ = database_.query(sql_, parameters_);
    recnoColumn_ = result_.columnIndex("_RECNO");
    if (recnoColumn_ < 0)
        throw EngineError(EngineError::Kind::InvalidUse, table_->path(),
                          "an editable result needs the column _RECNO in its statement: " + sql_);
}

Value LiveQuery::value(size_t row, const std::string& column) const
{
    const int c = result_.columnIndex(column);
    if (c < 0 || row >= result_.rows.size())
        throw EngineError(EngineError::Kind::InvalidUse, table_->path(), "the result has no row " + std::to_string(row) +
                                                                             " or no column " + column);
    return result_.rows[row][size_t(c)];
}

uint32_t LiveQuery::recnoOf(size_t row) const
{
    if (row >= result_.rows.size())
        throw EngineError(EngineError::Kind::InvalidUse, table_->path(), "the result has no row " + std::to_string(row));
    return uint32_t(result_.rows[row][size_t(recnoColumn_)].asInt());
}

void LiveQuery::goToRow(size_t row)
{
    if (!table_->go(recnoOf(row)))
        throw EngineError(EngineError::Kind::NotFound, table_->path(),
                          "the record of row " + std::to_string(row) + " is no longer in the table");
}

void LiveQuery::update(size_t row, const Assignments& values)
{
    goToRow(row);
    table_->edit();
    table_->postChange([&] { assign(*table_, values); });
    refresh();
}

uint32_t LiveQuery::insert(const Assignments& values)
{
    table_->insert();
    table_->postChange([&] { assign(*table_, values); });
    const uint32_t recno = table_->recno();
    refresh();
    return recno;
}

void LiveQuery::remove(size_t row)
{
    goToRow(row);
    table_->remove();
    refresh();
}

}  // namespace brevant::engine
