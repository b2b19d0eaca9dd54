#pragma once

// An editable query result: the rows of one table that a statement selects, whose changes go
// back to the table (and its index tags) and show in the result at once. Meant for a screen that
// edits rows in place in a grid fed by a query, such as a customer's group discounts; the
// screens so far edit one record at a time through the table and show lists through
// ui::QueryListModel, so none uses it yet.
//
// The statement must select the hidden column _RECNO of its one table, e.g.
// "SELECT *, _RECNO FROM QMCUSTDISC WHERE COYCODE =:iCoyCode AND CLICODE =:sCliCode".

#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brevant::engine {

class LiveQuery {
public:
    using Assignments = std::vector<std::pair<std::string, Value>>;

    LiveQuery(SqlDatabase& database, const std::string& tableName, std::string sql, SqlParameters parameters);

    const SqlResult& result() const { return result_; }
    size_t size() const { return result_.size(); }
    Value value(size_t row, const std::string& column) const;
    uint32_t recnoOf(size_t row) const;
    Table& table() { return *table_; }

    // Runs the statement again.
    void refresh();
    // Changes, adds or deletes a row; on failure the table is left as it was and the error
    // passes on.
    void update(size_t row, const Assignments& values);
    uint32_t insert(const Assignments& values);
    void remove(size_t row);

private:
    void goToRow(size_t row);

    SqlDatabase& database_;
    std::unique_ptr<Table> table_;
    std::string sql_;
    SqlParameters parameters_;
    SqlResult result_;
    int recnoColumn_ = -1;
};

}  // namespace brevant::engine
