#include "export/CsvExport.h"

#include <charconv>
#include <ostream>

namespace brevant::exports {

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

namespace {

std::string fixed(double value, int decimals)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string result(text, written.ptr);
    // -0.00 is a zero.
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos)
        result.erase(0, 1);
    return result;
}

}  // namespace

std::string csvText(const engine::Value& value, const ExportColumn& column, CsvReader reader)
{
    using Kind = engine::Value::Kind;
    switch (value.kind()) {
    case Kind::Double:
    case Kind::Currency:
        return column.decimals ? fixed(value.asDouble(), *column.decimals) : value.asString();
    case Kind::DateTime: {
        std::string text = value.asDateTime().toIso();
        text[10] = ' ';
        return text;
    }
    case Kind::Logical: return value.asBool() ? "TRUE" : "FALSE";
    case Kind::Text: {
        std::string text = value.asString();
        if (reader == CsvReader::Spreadsheet && !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
            text.insert(0, 1, '\'');
        return text;
    }
    case Kind::Null:
    case Kind::Integer:
    case Kind::Date: break;
    }
    return value.asString();
}

void writeCsv(std::ostream& out, const std::vector<ExportColumn>& columns, const ExportRows& rows, CsvReader reader)
{
    if (reader == CsvReader::Spreadsheet)
        out << "\xEF\xBB\xBF";
    for (size_t c = 0; c < columns.size(); ++c)
        out << (c ? "," : "") << csvField(columns[c].title);
    out << "\r\n";
    rows([&](const ExportRow& row) {
        for (size_t c = 0; c < columns.size(); ++c)
            out << (c ? "," : "") << (c < row.size() ? csvField(csvText(row[c], columns[c], reader)) : std::string());
        out << "\r\n";
    });
}

}  // namespace brevant::exports
