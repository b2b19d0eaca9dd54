#pragma once

// One row of a report's data set, as seen by its bands, items and events.

#include "engine/SqlDatabase.h"

#include <QString>
#include <string>

namespace brevant::reports {

class ReportRow {
public:
    ReportRow() = default;  // no row: every field is null
    ReportRow(const engine::SqlResult* rows, size_t index) : rows_(rows), index_(index) {}

    bool isValid() const { return rows_ != nullptr && index_ < rows_->size(); }
    size_t index() const { return index_; }
    // The field's value; null when there is no row or no such column.
    engine::Value value(const std::string& field) const;
    // The field as text without trailing blanks; empty when null.
    QString text(const std::string& field) const;

private:
    const engine::SqlResult* rows_ = nullptr;
    size_t index_ = 0;
};

}  // namespace brevant::reports
