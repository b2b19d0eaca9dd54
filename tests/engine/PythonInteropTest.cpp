// Tables written by the engine read back the same in an independent reader (python3-dbf), and
// tables that python3-dbf created take the engine's writes and still read correctly there.
//
// python3-dbf numbers the null flags by field position, Visual FoxPro by nullable field; the
// tables put their nullable columns first, where both agree.

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <map>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

// Prints a table as JSON: the field names, then per record its deleted mark and values (text
// without trailing blanks, an empty memo as null, currency as a decimal string, dates ISO).
const char* const kReadTable = R"(
import sys, json, datetime, decimal, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
types = {n: chr(t.field_info(n).field_type) for n in t.field_names}
def plain(v, kind):
    if v is None or isinstance(v, type(dbf.Null)):
        return None
    if isinstance(v, str):
        return v.rstrip(' ') if kind == 'C' else (v or None)
    if isinstance(v, decimal.Decimal):
        return format(v.normalize(), 'f')
    if isinstance(v, datetime.datetime):
        return v.isoformat(timespec='seconds')
    if isinstance(v, datetime.date):
        return v.isoformat()
    return v
rows = [{'deleted': dbf.is_deleted(r), 'values': [plain(r[n], types[n]) for n in t.field_names]} for r in t]
print(json.dumps({'fields': [n.upper() for n in t.field_names], 'rows': rows}))
t.close()
)";

struct Row {
    bool deleted = false;
    std::map<std::string, Value> values;
};

QJsonObject readWithPython(const fs::path& table)
{
    const auto result = bt::runPython(kReadTable, {QString::fromStdString(table.string())});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
}

::testing::AssertionResult sameValue(const Value& expected, const QJsonValue& actual)
{
    const auto differs = [&] {
        return ::testing::AssertionFailure() << "expected " << expected.asString() << " (kind " << int(expected.kind())
                                             << "), python3-dbf read "
                                             << QJsonDocument(QJsonArray{actual}).toJson(QJsonDocument::Compact).toStdString();
    };
    bool same = false;
    switch (expected.kind()) {
    case Value::Kind::Null: same = actual.isNull(); break;
    case Value::Kind::Integer: same = actual.isDouble() && actual.toDouble() == double(expected.asInt()); break;
    case Value::Kind::Double: same = actual.isDouble() && actual.toDouble() == expected.asDouble(); break;
    case Value::Kind::Logical: same = actual.isBool() && actual.toBool() == expected.asBool(); break;
    default: same = actual.isString() && actual.toString().toStdString() == expected.asString(); break;
    }
    return same ? ::testing::AssertionSuccess() : differs();
}

// Every record and value that python3-dbf reads equals the expected rows.
void expectPythonReads(const fs::path& table, const std::vector<std::string>& fields, const std::vector<Row>& rows)
{
    const QJsonObject read = readWithPython(table);
    QStringList names;
    for (const auto& f : fields)
        names << QString::fromStdString(f);
    ASSERT_EQ(read["fields"].toVariant().toStringList(), names);
    const QJsonArray records = read["rows"].toArray();
    ASSERT_EQ(size_t(records.size()), rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const QJsonObject record = records[int(r)].toObject();
        EXPECT_EQ(record["deleted"].toBool(), rows[r].deleted) << "record " << r + 1;
        const QJsonArray values = record["values"].toArray();
        for (size_t c = 0; c < fields.size(); ++c)
            EXPECT_TRUE(sameValue(rows[r].values.at(fields[c]), values[int(c)])) << "record " << r + 1 << " " << fields[c];
    }
}

// Every value that the engine reads equals the expected rows.
void expectEngineReads(Table& table, const std::vector<Row>& rows)
{
    table.setShowDeleted(true);
    size_t r = 0;
    for (bool more = table.first(); more; more = table.next(), ++r) {
        ASSERT_LT(r, rows.size());
        EXPECT_EQ(table.isDeleted(), rows[r].deleted);
        for (const auto& [name, value] : rows[r].values) {
            const Value got = table.value(name);
            EXPECT_TRUE(got.kind() == value.kind() && got.asString() == value.asString())
                << "record " << r + 1 << " " << name << ": " << got.asString() << " instead of " << value.asString();
        }
    }
    EXPECT_EQ(r, rows.size());
}

void write(Table& table, const Row& row)
{
    for (const auto& [name, value] : row.values)
        if (!table.field(name).isAutoIncrement())
            table.setValue(name, value);
    table.post();
}

// Printable text of `size` bytes with line breaks.
std::string memoText(size_t size, char seed)
{
    std::string text(size, ' ');
    for (size_t i = 0; i < size; ++i)
        text[i] = i % 70 == 69 ? '\n' : char('!' + (i * 13 + size_t(seed)) % 90);
    return text;
}

TEST(PythonInterop, TablesWrittenByTheEngineReadTheSameInPythonDbf)
{
    bt::TempFolder folder;
    const auto path = folder / "guests.dbf";
    createTable(path, {{.name = "OPT", .type = 'C', .length = 10, .nullable = true},
                       {.name = "OPTN", .type = 'N', .length = 6, .decimals = 1, .nullable = true},
                       {.name = "ID", .type = 'I', .autoIncrement = true},
                       {.name = "NAME", .type = 'C', .length = 30},
                       {.name = "AMOUNT", .type = 'N', .length = 10, .decimals = 2},
                       {.name = "QTY", .type = 'N', .length = 4},
                       {.name = "BORN", .type = 'D'},
                       {.name = "SEEN", .type = 'T'},
                       {.name = "PAID", .type = 'L'},
                       {.name = "CNT", .type = 'I'},
                       {.name = "PRICE", .type = 'Y'},
                       {.name = "RATE", .type = 'B'},
                       {.name = "NOTES", .type = 'M'}});
    const std::vector<std::string> fields = {"OPT", "OPTN", "ID", "NAME", "AMOUNT", "QTY", "BORN",
                                             "SEEN", "PAID", "CNT", "PRICE", "RATE", "NOTES"};
    // Names as given and as Windows-1252 holds them.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"José Álvarez", "José Álvarez"}, {"Jürgen Müller", "Jürgen Müller"}, {"Zoë € Noël", "Zoë € Noël"},
        {"Þórður Café", "Þórður Café"},    {"Ærøskøbing", "Ærøskøbing"},        {"plain", "plain"},
        {"Ñandú", "Ñandú"},               {"Straße", "Straße"},                {"Šárka ‰ „q“", "Šárka ‰ „q“"},
        {"Œuvre", "Œuvre"}};
    const std::vector<size_t> memoSizes = {0, 5, 56, 57, 200, 1000, 100000, 3, 64, 4000};

    std::vector<Row> rows;
    auto table = Table::open(folder.path(), "guests");
    for (int i = 0; i < 10; ++i) {
        Row row;
        row.values = {
            {"OPT", i % 3 == 0 ? Value::null() : Value("opt" + std::to_string(i))},
            {"OPTN", i % 4 == 1 ? Value::null() : Value(i + 0.5)},
            {"ID", int64_t(i + 1)},
            {"NAME", names[size_t(i)].first},
            {"AMOUNT", i * 123.25 - 400},
            {"QTY", i * 7},
            {"BORN", Date{1950 + i * 5, 1 + i, 10 + i}},
            {"SEEN", DateTime{Date{2024, 1 + i, 1 + i}, (i * 3600 + 61) * 1000}},
            {"PAID", i % 2 == 0},
            {"CNT", i * 1000 - 5000},
            {"PRICE", Currency{int64_t(i) * 123457 - 9999}},
            {"RATE", 1.0 / (i + 1)},
            {"NOTES", memoSizes[size_t(i)] == 0 ? Value::null()
                                                : Value((i == 4 ? "Grüße € " : "") + memoText(memoSizes[size_t(i)], char('a' + i)))},
        };
        table->insert();
        write(*table, row);
        row.values["NAME"] = names[size_t(i)].second;
        rows.push_back(row);
    }
    // Edits, deletes and a recall.
    const auto edit = [&](uint32_t recno, const std::map<std::string, Value>& changes) {
        ASSERT_TRUE(table->go(recno));
        table->edit();
        for (const auto& [name, value] : changes) {
            table->setValue(name, value);
            rows[recno - 1].values[name] = value;
        }
        table->post();
    };
    edit(2, {{"NAME", "Édith Piaf"}, {"NOTES", memoText(5000, 'q')}, {"OPT", Value::null()}});
    edit(5, {{"OPT", "now set"}, {"AMOUNT", 0.25}, {"NOTES", Value::null()}});
    edit(7, {{"PAID", true}, {"BORN", Value::null()}, {"NOTES", "short again"}});
    edit(2, {{"NOTES", "Édith, second memo"}});
    for (uint32_t recno : {3u, 6u, 9u}) {
        ASSERT_TRUE(table->go(recno));
        table->remove();
        rows[recno - 1].deleted = true;
    }
    table->setShowDeleted(true);
    ASSERT_TRUE(table->go(9));
    table->recall();
    rows[8].deleted = false;
    table.reset();

    expectPythonReads(path, fields, rows);

    table = Table::open(folder.path(), "guests", Table::Options{Table::Access::Exclusive, false});
    table->pack();
    table.reset();
    std::erase_if(rows, [](const Row& row) { return row.deleted; });
    expectPythonReads(path, fields, rows);
}

TEST(PythonInterop, TablesCreatedByPythonDbfTakeTheEnginesWrites)
{
    bt::TempFolder folder;
    const auto path = folder / "visits.dbf";
    const auto created = bt::runPython(R"(
import sys, datetime, dbf
t = dbf.Table(sys.argv[1], 'OPT C(10) NULL; NAME C(20); AMOUNT N(10,2); BORN D; NOTES M; PAID L; SEEN T; CNT I',
              dbf_type='vfp', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('first', 'Anna Müller', 12.5, datetime.date(2001, 2, 3), 'python memo é', True,
          datetime.datetime(2020, 1, 2, 3, 4, 5), 7))
t.append((dbf.Null, 'Bob', -3.25, datetime.date(1999, 12, 31), None, False, datetime.datetime(2000, 1, 1), -1))
t.close()
)",
                                       {QString::fromStdString(path.string())});
    ASSERT_EQ(created.exitCode, 0) << created.err;

    const std::vector<std::string> fields = {"OPT", "NAME", "AMOUNT", "BORN", "NOTES", "PAID", "SEEN", "CNT"};
    std::vector<Row> rows = {
        {false,
         {{"OPT", "first"}, {"NAME", "Anna Müller"}, {"AMOUNT", 12.5}, {"BORN", Date{2001, 2, 3}},
          {"NOTES", "python memo é"}, {"PAID", true}, {"SEEN", DateTime{Date{2020, 1, 2}, (3 * 3600 + 4 * 60 + 5) * 1000}},
          {"CNT", 7}}},
        {false,
         {{"OPT", Value::null()}, {"NAME", "Bob"}, {"AMOUNT", -3.25}, {"BORN", Date{1999, 12, 31}}, {"NOTES", Value::null()},
          {"PAID", false}, {"SEEN", DateTime{Date{2000, 1, 1}, 0}}, {"CNT", -1}}},
    };
    auto table = Table::open(folder.path(), "VISITS");
    expectEngineReads(*table, rows);

    rows.push_back({false,
                    {{"OPT", "engine"}, {"NAME", "Çelik Øster"}, {"AMOUNT", 99999.99}, {"BORN", Date{2024, 2, 29}},
                     {"NOTES", memoText(50000, 'e')}, {"PAID", true}, {"SEEN", DateTime{Date{2024, 6, 30}, 86399000}},
                     {"CNT", 2147483647}}});
    rows.push_back({false,
                    {{"OPT", Value::null()}, {"NAME", "Short"}, {"AMOUNT", 0.5}, {"BORN", Value::null()},
                     {"NOTES", "€"}, {"PAID", Value::null()}, {"SEEN", Value::null()}, {"CNT", 0}}});
    for (size_t r = 2; r < 4; ++r) {
        table->insert();
        write(*table, rows[r]);
    }
    const auto edit = [&](uint32_t recno, const std::map<std::string, Value>& changes) {
        ASSERT_TRUE(table->go(recno));
        table->edit();
        for (const auto& [name, value] : changes) {
            table->setValue(name, value);
            rows[recno - 1].values[name] = value;
        }
        table->post();
    };
    edit(1, {{"NAME", "Anna Schäfer"}, {"NOTES", memoText(300, 'f')}, {"OPT", Value::null()}});
    edit(2, {{"NOTES", "now has a memo"}, {"OPT", "set"}, {"AMOUNT", 1}});
    ASSERT_TRUE(table->go(4));
    table->remove();
    rows[3].deleted = true;
    table.reset();
    rows[1].values["AMOUNT"] = 1.0;  // N(10,2) reads back as a decimal number
    expectPythonReads(path, fields, rows);

    // python3-dbf appends after the engine's memo writes; nothing the engine wrote moves.
    const auto appended = bt::runPython(R"(
import sys, datetime, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_WRITE)
t.append(('py', 'Again', 1.25, datetime.date(2010, 10, 10), 'appended by python ' * 20, False,
          datetime.datetime(2010, 10, 10, 10, 10, 10), 10))
t.close()
)",
                                        {QString::fromStdString(path.string())});
    ASSERT_EQ(appended.exitCode, 0) << appended.err;
    std::string repeated;
    for (int i = 0; i < 20; ++i)
        repeated += "appended by python ";
    rows.push_back({false,
                    {{"OPT", "py"}, {"NAME", "Again"}, {"AMOUNT", 1.25}, {"BORN", Date{2010, 10, 10}}, {"NOTES", repeated},
                     {"PAID", false}, {"SEEN", DateTime{Date{2010, 10, 10}, 36610000}}, {"CNT", 10}}});
    table = Table::open(folder.path(), "visits", Table::Options{Table::Access::ReadOnly, true});
    expectEngineReads(*table, rows);
    table.reset();
    expectPythonReads(path, fields, rows);
}

}  // namespace
