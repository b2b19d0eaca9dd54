#pragma once

// The tables' text as the screens' text, and back. The engine holds text as UTF-8 in the
// table's code page; character columns keep their trailing blanks.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QString>
#include <string>
#include <string_view>

namespace brevant::core {

inline QString textOf(const engine::Value& value) { return QString::fromStdString(value.asString()); }

inline engine::Value textValue(const QString& text) { return engine::Value(text.toStdString()); }

// Text as a character column holds it, without the blanks that pad it; leading blanks stay.
inline QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// A column of the table's current row without its padding.
inline QString storedText(const engine::Table& table, std::string_view column)
{
    return withoutTrailingBlanks(textOf(table.value(column)));
}

// A column of the table's current row, without blanks at either end.
inline QString trimmedText(const engine::Table& table, std::string_view column)
{
    return textOf(table.value(column)).trimmed();
}

// A cell of a query result by its column's name, as stored; "" when there is no such column.
inline QString cellText(const engine::SqlResult& result, size_t row, std::string_view column)
{
    const int index = result.columnIndex(std::string(column));
    return index < 0 || row >= result.rows.size() ? QString() : textOf(result.rows[row][size_t(index)]);
}

}  // namespace brevant::core
