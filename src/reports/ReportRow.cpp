#include "reports/ReportRow.h"

namespace brevant::reports {

engine::Value ReportRow::value(const std::string& field) const
{
    if (!isValid())
        return engine::Value::null();
    const int column = rows_->columnIndex(field);
    if (column < 0)
        return engine::Value::null();
    return rows_->rows[index_][size_t(column)];
}

QString ReportRow::text(const std::string& field) const
{
    const engine::Value v = value(field);
    if (v.isNull())
        return {};
    QString result = QString::fromStdString(v.asString());
    while (result.endsWith(u' '))
        result.chop(1);
    return result;
}

}  // namespace brevant::reports
