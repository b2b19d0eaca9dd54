#pragma once

// The tables' text as the screens' text, and back. The engine holds text as UTF-8 in the
// table's code page; character columns keep their trailing blanks.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QString>
#include <algorithm>
#include <string>
#include <string_view>

namespace brevant::core {

inline QString textOf(const engine::Value& value) { return QString::fromStdString(value.asString()); }

inline engine::Value textValue(const QString& text) { return engine::Value(text.toStdString()); }

// A key as the column stores it, padded with blanks to the column's width, so that a seek or
// range on a character tag finds only that key (A1-1 and not A1-10).
inline engine::Value paddedToColumn(const engine::Table& table, std::string_view column, const QString& key)
{
    std::string padded = key.toStdString();
    padded.resize(std::max<size_t>(padded.size(), table.field(column).length), ' ');
    return engine::Value(std::move(padded));
}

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

// Whether a value's text, without blanks at either end, is `trimmed` (UTF-8, trimmed as
// QString::trimmed trims): for going through a long list without making a QString of each.
inline bool sameTrimmedText(const engine::Value& value, std::string_view trimmed)
{
    if (value.kind() != engine::Value::Kind::Text)
        return textOf(value).trimmed().toStdString() == trimmed;
    const std::string stored = value.asString();
    std::string_view text = stored;
    auto isAsciiSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    // Other blanks (a no-break space) are for QString to judge.
    if (!text.empty() && (static_cast<unsigned char>(text.front()) >= 0x80 || static_cast<unsigned char>(text.back()) >= 0x80))
        return QString::fromStdString(stored).trimmed().toStdString() == trimmed;
    return text == trimmed;
}

}  // namespace brevant::core
