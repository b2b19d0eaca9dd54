// CSV as RFC 4180 has it, read back by Python's csv module: quotes, commas, line breaks and
// non-ASCII text in cells come back as they were; numbers, dates and logicals in the forms
// that spreadsheets read in any locale.

#include "export/CsvExport.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace brevant;
using exports::ExportColumn;
namespace bt = brevant::test;

namespace {

TEST(CsvExport, QuotesAFieldOnlyWhenItMustAndDoublesItsQuotes)
{
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"Zoë Müller", "Zoë Müller"},
        {"Smith, John", "\"Smith, John\""},
        {"the \"best\"", "\"the \"\"best\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"  padded  ", "  padded  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exports::csvField(c.text), c.written) << c.text;
}

TEST(CsvExport, WritesEachKindOfCellInAFormSpreadsheetsRead)
{
    const ExportColumn plain{"plain"}, money{"money", 2}, whole{"whole", 0};
    const struct {
        engine::Value value;
        const ExportColumn& column;
        const char* written;
    } cases[] = {
        {engine::Value(), plain, ""},
        {engine::Value("text"), plain, "text"},
        {engine::Value(int64_t(-42)), plain, "-42"},
        {engine::Value(12.5), money, "12.50"},
        {engine::Value(2.675), money, "2.67"},  // the nearest double is below 2.675
        {engine::Value(-0.001), money, "0.00"},
        {engine::Value(1234567.891), whole, "1234568"},
        {engine::Value(0.1), plain, "0.1"},
        {engine::Value(engine::Currency{215000}), money, "21.50"},
        {engine::Value(engine::Currency{215000}), plain, "21.5"},
        {engine::Value(engine::Date{2026, 2, 3}), plain, "2026-02-03"},
        {engine::Value(engine::DateTime{{2026, 2, 3}, (13 * 3600 + 4 * 60 + 5) * 1000}), plain, "2026-02-03 13:04:05"},
        {engine::Value(true), plain, "TRUE"},
        {engine::Value(false), plain, "FALSE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exports::csvText(c.value, c.column), c.written) << c.value.asString();
}

// The rows of a CSV file as Python's csv module reads it, as JSON.
QJsonArray readWithPython(const std::filesystem::path& file)
{
    const auto result = bt::runPython(R"(
import sys, csv, json
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    print(json.dumps(list(csv.reader(f)), ensure_ascii=False))
)",
                                      {QString::fromStdString(file.string())});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
}

TEST(CsvExport, ReadsBackWithPythonsCsvModuleCellForCell)
{
    const std::vector<ExportColumn> columns = {{"Name, full"}, {"Notes"}, {"Spent", 2}, {"Visit"}, {"Member"}};
    const std::vector<exports::ExportRow> rows = {
        {engine::Value("Zoë Müller, \"Jr\""), engine::Value("first line\nsecond line"), engine::Value(1234.5),
         engine::Value(engine::Date{2026, 12, 16}), engine::Value(true)},
        {engine::Value("O'Brien"), engine::Value("\"quoted\", and \r\n more"), engine::Value(), engine::Value(), engine::Value(false)},
        {engine::Value("日本語 ☕"), engine::Value(""), engine::Value(-3.0), engine::Value(engine::Date{1899, 12, 31}),
         engine::Value()},
    };
    for (const auto reader : {exports::CsvReader::Spreadsheet, exports::CsvReader::Program}) {
        SCOPED_TRACE(reader == exports::CsvReader::Spreadsheet ? "for a spreadsheet" : "for a program");
        bt::TempFolder folder;
        const auto file = folder / "list.csv";
        {
            std::ofstream out(file, std::ios::binary);
            exports::writeCsv(out, columns, [&](const auto& row) { for (const auto& r : rows) row(r); }, reader);
        }
        const std::string bytes = bt::fileBytes(file);
        EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0) == 0, reader == exports::CsvReader::Spreadsheet);
        EXPECT_NE(bytes.find("Member\r\n"), std::string::npos) << "records end with CR LF";

        const QJsonArray expected = QJsonDocument::fromJson(R"([
            ["Name, full", "Notes", "Spent", "Visit", "Member"],
            ["Zoë Müller, \"Jr\"", "first line\nsecond line", "1234.50", "2026-12-16", "TRUE"],
            ["O'Brien", "\"quoted\", and \r\n more", "", "", "FALSE"],
            ["日本語 ☕", "", "-3.00", "1899-12-31", ""]
        ])").array();
        EXPECT_EQ(readWithPython(file), expected) << QJsonDocument(readWithPython(file)).toJson().toStdString();
    }
}

TEST(CsvExport, TextASpreadsheetWouldTakeForAFormulaIsWrittenAsTextForASpreadsheetOnly)
{
    const ExportColumn text{"Name"};
    const ExportColumn money{"Spent", 2};
    const struct {
        engine::Value value;
        const ExportColumn& column;
        std::string forASpreadsheet;
        std::string forAProgram;
    } cases[] = {
        {engine::Value("=HYPERLINK(\"http://x\")"), text, "'=HYPERLINK(\"http://x\")", "=HYPERLINK(\"http://x\")"},
        {engine::Value("+61 2 5550 1234"), text, "'+61 2 5550 1234", "+61 2 5550 1234"},
        {engine::Value("-SMITH"), text, "'-SMITH", "-SMITH"},
        {engine::Value("@SUM(A1)"), text, "'@SUM(A1)", "@SUM(A1)"},
        {engine::Value("\tcmd"), text, "'\tcmd", "\tcmd"},
        {engine::Value("Smith = Jones"), text, "Smith = Jones", "Smith = Jones"},
        {engine::Value(""), text, "", ""},
        {engine::Value(-3.5), money, "-3.50", "-3.50"},
        {engine::Value(int64_t{-7}), text, "-7", "-7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exports::csvText(c.value, c.column, exports::CsvReader::Spreadsheet), c.forASpreadsheet) << c.forAProgram;
        EXPECT_EQ(exports::csvText(c.value, c.column, exports::CsvReader::Program), c.forAProgram);
    }
}

}  // namespace
