// The workbook as python3-openpyxl opens it: each cell of the kind it was given (text, number,
// date, logical, empty) with its value and the number format it is shown with.

#include "export/XlsxExport.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace brevant;
using exports::ExportColumn;
namespace bt = brevant::test;

namespace {

// Every cell of the first sheet as [kind, value, number format], with the sheet's name and
// the frozen rows, as JSON.
const char* const kReadWorkbook = R"(
import sys, json, datetime, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
def cell(c):
    v = c.value
    if v is None:
        return ['empty', None, c.number_format]
    if isinstance(v, bool):
        return ['logical', v, c.number_format]
    if isinstance(v, datetime.datetime):
        return ['date', v.isoformat(), c.number_format]
    if isinstance(v, (int, float)):
        return ['number', v, c.number_format]
    return [type(v).__name__, v, c.number_format]
print(json.dumps({'sheet': sheet.title, 'frozen': sheet.freeze_panes, 'bold': [c.font.b for c in sheet[1]],
                  'rows': [[cell(c) for c in row] for row in sheet.iter_rows()]}, ensure_ascii=False))
)";

QJsonObject readWithOpenpyxl(const std::filesystem::path& file)
{
    const auto result = bt::runPython(kReadWorkbook, {QString::fromStdString(file.string())});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
}

std::string json(const QJsonValue& value) { return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString(); }

TEST(XlsxExport, OpensInOpenpyxlWithNumbersAsNumbersAndDatesAsDates)
{
    const std::vector<ExportColumn> columns = {
        {"Name"}, {"Visits", 0}, {"Spent ($)", 2}, {"Born", std::nullopt, "d mmmm yyyy"}, {"Last seen"}, {"Member"}};
    const std::vector<exports::ExportRow> rows = {
        {engine::Value("Zoë Müller, \"Jr\"\nsecond line"), engine::Value(int64_t(12)), engine::Value(1234.5),
         engine::Value(engine::Date{1990, 2, 3}), engine::Value(engine::DateTime{{2026, 12, 16}, (10 * 3600 + 30 * 60 + 15) * 1000}),
         engine::Value(true)},
        // Text that looks like a formula stays text; empty cells stay empty.
        {engine::Value("=1+2"), engine::Value(), engine::Value(engine::Currency{-5000}), engine::Value(), engine::Value(),
         engine::Value(false)},
        {engine::Value("old"), engine::Value(int64_t(-7)), engine::Value(0.125), engine::Value(engine::Date{1850, 1, 1}),
         engine::Value(engine::Date{2026, 1, 31}), engine::Value()},
    };
    bt::TempFolder folder;
    const auto file = folder / "list.xlsx";
    exports::writeXlsx(file, "Customers: all [current]", columns, [&](const auto& row) { for (const auto& r : rows) row(r); });

    const QJsonObject book = readWithOpenpyxl(file);
    EXPECT_EQ(book["sheet"].toString(), "Customers  all  current");
    EXPECT_EQ(book["frozen"].toString(), "A2");
    EXPECT_EQ(json(book["bold"]), json(QJsonArray{true, true, true, true, true, true}));
    const QJsonArray expected = QJsonDocument::fromJson(R"json([
        [["str", "Name", "General"], ["str", "Visits", "General"], ["str", "Spent ($)", "General"],
         ["str", "Born", "General"], ["str", "Last seen", "General"], ["str", "Member", "General"]],
        [["str", "Zoë Müller, \"Jr\"\nsecond line", "General"], ["number", 12, "0"], ["number", 1234.5, "0.00"],
         ["date", "1990-02-03T00:00:00", "d mmmm yyyy"], ["date", "2026-12-16T10:30:15", "m/d/yy h:mm"],
         ["logical", true, "General"]],
        [["str", "=1+2", "General"], ["empty", null, "General"], ["number", -0.5, "0.00"],
         ["empty", null, "General"], ["empty", null, "General"], ["logical", false, "General"]],
        [["str", "old", "General"], ["number", -7, "0"], ["number", 0.125, "0.00"],
         ["str", "1850-01-01", "General"], ["date", "2026-01-31T00:00:00", "mm-dd-yy"], ["empty", null, "General"]]
    ])json").array();
    const QJsonArray read = book["rows"].toArray();
    ASSERT_EQ(read.size(), expected.size()) << json(book["rows"]);
    for (qsizetype r = 0; r < expected.size(); ++r)
        EXPECT_EQ(json(read[r]), json(expected[r])) << "row " << r + 1;
}

TEST(XlsxExport, NamesTheSheetAsASheetMayBeNamed)
{
    const struct {
        const char* name;
        const char* sheet;
    } cases[] = {
        {"Loyalty cards", "Loyalty cards"},
        {"", "List"},
        {"a/b\\c?d*e[f]g:h", "a b c d e f g h"},
        {"'quoted'", "quoted"},
        {"Services of the shop, every one of them", "Services of the shop, every one"},
        {"Zoë Müller's bookings on the 16th", "Zoë Müller's bookings on the 16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exports::sheetName(c.name), c.sheet) << c.name;
}

TEST(XlsxExport, SaysWhichFileItCouldNotWrite)
{
    bt::TempFolder folder;
    const auto file = folder / "missing" / "list.xlsx";
    try {
        exports::writeXlsx(file, "List", {{"Name"}}, [](const auto& row) { row({engine::Value("x")}); });
        FAIL() << "a workbook in a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": cannot write the workbook: ", 0), 0u) << e.what();
    }
}

}  // namespace
