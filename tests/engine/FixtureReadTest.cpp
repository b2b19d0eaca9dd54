// The tables written by Visual FoxPro itself read exactly as their expected files say, through
// the engine and through the data tool's dump.

#include "engine/Table.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using brevant::engine::Table;
using brevant::engine::Value;
namespace bt = brevant::test;

namespace {

QJsonObject expectedFor(const std::string& table)
{
    QFile file(QString::fromStdString((bt::fixturesDir() / (table + ".expected.json")).string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Compares one engine value with the independent reader's JSON value.
::testing::AssertionResult sameValue(const Value& actual, const QJsonValue& expected)
{
    if (expected.isNull())
        return actual.isNull() ? ::testing::AssertionSuccess()
                               : ::testing::AssertionFailure() << "expected null, got \"" << actual.asString() << "\"";
    if (actual.isNull())
        return ::testing::AssertionFailure() << "got null, expected " << QJsonDocument(QJsonArray{expected}).toJson().toStdString();
    if (expected.isBool())
        return actual.kind() == Value::Kind::Logical && actual.asBool() == expected.toBool()
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "logical differs: " << actual.asString();
    if (expected.isDouble()) {
        const bool numeric = actual.kind() == Value::Kind::Integer || actual.kind() == Value::Kind::Double;
        return numeric && actual.asDouble() == expected.toDouble()
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "number differs: " << actual.asString() << " vs " << expected.toDouble();
    }
    return actual.asString() == expected.toString().toStdString()
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "\"" << actual.asString() << "\" vs \"" << expected.toString().toStdString() << "\"";
}

class FixtureRead : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(FixtureRead, EngineReadsWhatTheIndependentReaderReads)
{
    const QJsonObject expected = expectedFor(GetParam());
    auto table = Table::open(bt::fixturesDir(), GetParam(), Table::Options{Table::Access::ReadOnly, true});

    EXPECT_EQ(table->header().version(), expected["version"].toInt());
    EXPECT_EQ(table->header().codePageMark(), expected["codepage_mark"].toInt());
    EXPECT_EQ(table->recordCount(), uint32_t(expected["record_count"].toInt()));

    const auto columns = table->columns();
    const QJsonArray fields = expected["fields"].toArray();
    ASSERT_EQ(columns.size(), size_t(fields.size()));
    for (int i = 0; i < fields.size(); ++i) {
        const QJsonObject f = fields[i].toObject();
        EXPECT_EQ(columns[size_t(i)]->name, f["name"].toString().toStdString());
        EXPECT_EQ(std::string(1, columns[size_t(i)]->type), f["type"].toString().toStdString());
        EXPECT_EQ(columns[size_t(i)]->length, uint32_t(f["length"].toInt()));
        EXPECT_EQ(columns[size_t(i)]->decimals, f["decimals"].toInt());
    }

    const QJsonArray records = expected["records"].toArray();
    int row = 0;
    int deleted = 0;
    for (bool more = table->first(); more; more = table->next(), ++row) {
        ASSERT_LT(row, records.size());
        deleted += table->isDeleted() ? 1 : 0;
        const QJsonArray values = records[row].toArray();
        for (size_t c = 0; c < columns.size(); ++c)
            EXPECT_TRUE(sameValue(table->value(*columns[c]), values[int(c)]))
                << GetParam() << " record " << table->recno() << " field " << columns[c]->name;
    }
    EXPECT_EQ(row, records.size());
    EXPECT_EQ(deleted, expected["deleted_records"].toInt());
}

TEST_P(FixtureRead, DumpWritesTheExpectedValues)
{
    const QJsonObject expected = expectedFor(GetParam());
    const auto result = bt::runDataTool({QString::fromStdString((bt::fixturesDir() / (GetParam() + ".dbf")).string()), });
    // The tool needs its command; a call without one is a usage error.
    EXPECT_EQ(result.exitCode, 2);

    const auto dump = bt::runDataTool({"dump", QString::fromStdString((bt::fixturesDir() / GetParam()).string())});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const QList<QByteArray> lines = QByteArray::fromStdString(dump.out).split('\n');
    const QJsonObject head = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(head["version"], expected["version"]);
    EXPECT_EQ(head["codepage_mark"], expected["codepage_mark"]);
    EXPECT_EQ(head["record_count"], expected["record_count"]);
    EXPECT_EQ(head["fields"], expected["fields"]);

    const QJsonArray records = expected["records"].toArray();
    for (int i = 0; i < records.size(); ++i) {
        const QJsonObject line = QJsonDocument::fromJson(lines[i + 1]).object();
        EXPECT_EQ(line["recno"].toInt(), i + 1);
        EXPECT_EQ(line["values"].toArray(), records[i].toArray()) << "record " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(VisualFoxProTables, FixtureRead,
                         ::testing::Values("dbase_30", "dbase_31", "contacts", "setup"));
