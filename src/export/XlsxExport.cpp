#include "export/XlsxExport.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace brevant::exports {

namespace {

constexpr size_t kLongestCellText = 32767;  // bytes, as libxlsxwriter counts them
constexpr size_t kLongestSheetName = 31;    // characters
constexpr uint8_t kShortDateFormat = 14;    // the built-in date format, which follows the locale
constexpr uint8_t kDateTimeFormat = 22;     // the same with the time of day

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// At most `bytes` bytes of UTF-8 text, cut where a character starts.
std::string cutUtf8(std::string text, size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    while (bytes > 0 && !startsCharacter(text[bytes]))
        --bytes;
    text.resize(bytes);
    return text;
}

// The formats of a workbook, made once each.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    lxw_format* title()
    {
        if (!title_) {
            title_ = workbook_add_format(workbook_);
            format_set_bold(title_);
        }
        return title_;
    }
    lxw_format* number(int decimals)
    {
        lxw_format*& format = numbers_[decimals];
        if (!format) {
            format = workbook_add_format(workbook_);
            const std::string pattern = decimals > 0 ? "0." + std::string(size_t(decimals), '0') : "0";
            format_set_num_format(format, pattern.c_str());
        }
        return format;
    }
    lxw_format* date(const std::string& pattern, bool withTime)
    {
        lxw_format*& format = dates_[{pattern, withTime}];
        if (!format) {
            format = workbook_add_format(workbook_);
            if (!pattern.empty())
                format_set_num_format(format, (withTime ? pattern + " hh:mm:ss" : pattern).c_str());
            else
                format_set_num_format_index(format, withTime ? kDateTimeFormat : kShortDateFormat);
        }
        return format;
    }

private:
    lxw_workbook* workbook_;
    lxw_format* title_ = nullptr;
    std::map<int, lxw_format*> numbers_;
    std::map<std::pair<std::string, bool>, lxw_format*> dates_;
};

lxw_datetime excelDateTime(const engine::Date& date, int32_t msecsOfDay)
{
    const int seconds = msecsOfDay / 1000;
    return lxw_datetime{date.year, date.month, date.day, seconds / 3600, seconds / 60 % 60, double(msecsOfDay % 60000) / 1000.0};
}

lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const engine::Value& value,
                    const ExportColumn& column, Formats& formats)
{
    using Kind = engine::Value::Kind;
    switch (value.kind()) {
    case Kind::Null: return LXW_NO_ERROR;
    case Kind::Text: return worksheet_write_string(sheet, row, col, cutUtf8(value.asString(), kLongestCellText).c_str(), nullptr);
    case Kind::Integer:
        return worksheet_write_number(sheet, row, col, value.asDouble(), formats.number(column.decimals.value_or(0)));
    case Kind::Double:
    case Kind::Currency:
        return worksheet_write_number(sheet, row, col, value.asDouble(), column.decimals ? formats.number(*column.decimals) : nullptr);
    case Kind::Logical: return worksheet_write_boolean(sheet, row, col, value.asBool(), nullptr);
    case Kind::Date:
    case Kind::DateTime: {
        const bool withTime = value.kind() == Kind::DateTime;
        const engine::DateTime at = withTime ? value.asDateTime() : engine::DateTime{value.asDate(), 0};
        if (!at.date.isValid() || at.date.year < 1900 || at.date.year > 9999)
            return worksheet_write_string(sheet, row, col, value.asString().c_str(), nullptr);
        lxw_datetime excel = excelDateTime(at.date, at.msecsOfDay);
        return worksheet_write_datetime(sheet, row, col, &excel, formats.date(column.dateFormat, withTime));
    }
    }
    return LXW_NO_ERROR;
}

size_t characters(std::string_view text) { return size_t(std::count_if(text.begin(), text.end(), startsCharacter)); }

}  // namespace

std::string sheetName(std::string_view name)
{
    std::string fit;
    size_t count = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (startsCharacter(name[i]) && ++count > kLongestSheetName)
            break;
        fit += std::string_view("[]:*?/\\").find(name[i]) == std::string_view::npos ? name[i] : ' ';
    }
    // Nor may it start or end with an apostrophe.
    while (!fit.empty() && (fit.front() == '\'' || fit.front() == ' '))
        fit.erase(0, 1);
    while (!fit.empty() && (fit.back() == '\'' || fit.back() == ' '))
        fit.pop_back();
    return fit.empty() ? "List" : fit;
}

void writeXlsx(const std::filesystem::path& file, std::string_view sheet, const std::vector<ExportColumn>& columns,
               const ExportRows& rows)
{
    const auto fail = [&](const std::string& why) {
        throw std::runtime_error(file.string() + ": cannot write the workbook: " + why);
    };
    if (columns.size() > LXW_COL_MAX)
        fail("more columns than a sheet holds");
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to the file as they come
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook)
        fail("the file cannot be made");
    lxw_error error = LXW_NO_ERROR;
    const auto keep = [&](lxw_error e) {
        if (error == LXW_NO_ERROR)
            error = e;
    };
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheetName(sheet).c_str());
    Formats formats(workbook);
    lxw_row_t row = 0;
    bool tooMany = false;
    if (worksheet) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const auto col = lxw_col_t(c);
            const double width = double(std::clamp<size_t>(characters(columns[c].title) + 2, 12, 60));
            keep(worksheet_set_column(worksheet, col, col, width, nullptr));
            keep(worksheet_write_string(worksheet, 0, col, cutUtf8(columns[c].title, kLongestCellText).c_str(), formats.title()));
        }
        worksheet_freeze_panes(worksheet, 1, 0);
        rows([&](const ExportRow& values) {
            if (++row >= LXW_ROW_MAX) {
                tooMany = true;
                return;
            }
            for (size_t c = 0; c < columns.size() && c < values.size(); ++c)
                keep(writeCell(worksheet, row, lxw_col_t(c), values[c], columns[c], formats));
        });
    }
    const lxw_error closed = workbook_close(workbook);
    if (!worksheet)
        fail("the sheet cannot be made");
    if (tooMany)
        fail("more rows than a sheet holds");
    if (error != LXW_NO_ERROR)
        fail(lxw_strerror(error));
    if (closed != LXW_NO_ERROR)
        fail(lxw_strerror(closed));
}

}  // namespace brevant::exports
