// The customer, job and stock tables: created from their definitions they read back as defined
// (here and in python3-dbf), with their tags; and the demo rows of these groups hang together:
// every reference names an existing row of the same company, bar codes are valid EAN-13
// numbers, and the text company codes select the same rows as the number.

#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/PasswordEncoding.h"
#include "data/JobTables.h"
#include "data/ServiceTables.h"
#include "data/StaffTables.h"
#include "data/StockTables.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "engine/TableVerifier.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

using namespace brevant;
using data::TableDefinition;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

std::vector<TableDefinition> ourTables()
{
    std::vector<TableDefinition> all;
    for (auto group : {data::customerTables, data::jobTables, data::stockTables}) {
        auto tables = group();
        all.insert(all.end(), tables.begin(), tables.end());
    }
    return all;
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// The demo folder, made once for the tests that read it.
class DemoRows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new bt::TempFolder;
        data::createDemoFolder(folder_->path() / "demo", engine::Date{2026, 3, 16});
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path folder() { return folder_->path() / "demo"; }

    // "company|value" of a column in every row, blank values left out.
    static std::set<std::string> keys(const std::string& table, const std::string& column)
    {
        std::set<std::string> found;
        auto t = engine::Table::open(folder(), table);
        for (bool more = t->first(); more; more = t->next())
            if (const auto value = t->value(column).asString(); !value.empty())
                found.insert(t->value("COYCODE").asString() + "|" + value);
        return found;
    }

private:
    static inline bt::TempFolder* folder_ = nullptr;
};

}  // namespace

TEST(CustomerJobStockTables, NamesAndFilesAreUniqueAcrossTheFolder)
{
    std::set<std::string> names, files;
    for (const auto& table : data::allTableDefinitions()) {
        EXPECT_TRUE(names.insert(upper(table.name)).second) << table.name;
        // Folders made on Windows hold file names in any letter case.
        EXPECT_TRUE(files.insert(upper(table.fileName)).second) << table.fileName;
    }
}

TEST(CustomerJobStockTables, CreatedTablesReadBackAsDefined)
{
    bt::TempFolder folder;
    QStringList files;
    for (const auto& definition : ourTables()) {
        SCOPED_TRACE(definition.name);
        data::createDefinedTable(folder.path(), definition);
        files << QString::fromStdString((folder.path() / definition.fileName).string());

        auto table = engine::Table::open(folder.path(), definition.name);
        const auto columns = table->columns();
        ASSERT_EQ(columns.size(), definition.columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            const auto& want = definition.columns[i];
            const uint32_t length = want.length ? want.length : (want.type == 'D' ? 8u : 1u);  // D and L fixed
            EXPECT_EQ(columns[i]->name, want.name);
            EXPECT_EQ(columns[i]->type, want.type) << want.name;
            EXPECT_EQ(columns[i]->length, length) << want.name;
            EXPECT_EQ(columns[i]->decimals, want.decimals) << want.name;
        }
        auto tags = table->tagNames();
        ASSERT_EQ(tags.size(), definition.tags.size());
        for (const auto& tag : definition.tags)
            EXPECT_NE(std::find(tags.begin(), tags.end(), tag.name), tags.end()) << tag.name;
        table.reset();
        EXPECT_EQ(engine::verifyTable(folder.path() / definition.fileName), std::vector<std::string>{});
    }

    // The same structures as python3-dbf sees them.
    const auto result = bt::runPython(R"(
import sys, json, os, dbf
out = {}
for path in sys.argv[1:]:
    t = dbf.Table(path)
    t.open(dbf.READ_ONLY)
    out[os.path.basename(path)] = [[n.upper(), chr(t.field_info(n).field_type), t.field_info(n).length,
                                    t.field_info(n).decimal] for n in t.field_names]
    t.close()
print(json.dumps(out))
)",
                                      files);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    for (const auto& definition : ourTables()) {
        SCOPED_TRACE(definition.name);
        const QJsonArray fields = read[QString::fromStdString(definition.fileName)].toArray();
        ASSERT_EQ(size_t(fields.size()), definition.columns.size());
        for (size_t i = 0; i < definition.columns.size(); ++i) {
            const QJsonArray field = fields[int(i)].toArray();
            EXPECT_EQ(field[0].toString().toStdString(), definition.columns[i].name);
            EXPECT_EQ(field[1].toString().toStdString(), std::string(1, definition.columns[i].type));
            if (definition.columns[i].length) {
                EXPECT_EQ(field[2].toInt(), int(definition.columns[i].length)) << definition.columns[i].name;
            }
        }
    }
}

TEST_F(DemoRows, EveryReferenceNamesARowOfTheSameCompany)
{
    struct Reference {
        const char* table;
        const char* column;
        const char* target;
        const char* targetColumn;
    };
    const Reference references[] = {
        {data::cliwip::kTable, "CLIENTCOY", data::clients::kTable, "CLIENTCOY"},
        {data::cliledg::kTable, "CLIENTCOY", data::clients::kTable, "CLIENTCOY"},
        {data::contacts::kTable, "CLIENTCOY", data::clients::kTable, "CLIENTCOY"},
        {data::qmloyalty::kTable, "CLIENTCOY", data::clients::kTable, "CLIENTCOY"},
        {data::qmloyalty::kTable, "HOLDNAME", data::vrloyalty::kTable, "LOYALTYPE"},
        {data::qmcustdisc::kTable, "CLIENTCOY", data::clients::kTable, "CLIENTCOY"},
        {data::qmcustdisc::kTable, "STKGRP", data::stckgrp::kTable, "STKGRP"},
        {data::clijobs::kTable, "CLIENTCOY", data::clients::kTable, "CLIENTCOY"},
        {data::clijobs::kTable, "WORKTYPE", data::jobtype::kTable, "TYPECODE"},
        {data::clijobs::kTable, "REASON", data::vrservice::kTable, "SERVCODE"},
        {data::clijobs::kTable, "EMPCODE", data::timcode::kTable, "EMPCODE"},
        {data::clijobs::kTable, "CHECKBY", data::timcode::kTable, "EMPCODE"},
        {data::qminvcon::kTable, "INVNUM", data::clijobs::kTable, "JOBNO"},
        {data::qminvcon::kTable, "CONCODE", data::contacts::kTable, "CONTCODE"},
        {data::tsledger::kTable, "JOBNO", data::clijobs::kTable, "JOBNO"},
        {data::matledg::kTable, "CLIJOBNO", data::clijobs::kTable, "JOBNO"},
        {data::matledg::kTable, "MATCODE", data::materials::kTable, "MATCODE"},
        {data::qminvoice::kTable, "CLIJOBNO", data::clijobs::kTable, "JOBNO"},
        {data::invdetail::kTable, "INVCLICOY", data::qminvoice::kTable, "INVCLICOY"},
        {data::tranjou::kTable, "CLIJOBNO", data::clijobs::kTable, "JOBNO"},
        {data::qmacttr::kTable, "CLIJOBNO", data::clijobs::kTable, "JOBNO"},
        {data::stckgrp::kTable, "STKCOY", data::stkline::kTable, "STKCOY"},
        {data::materials::kTable, "STKLINE", data::stkline::kTable, "CNTRLCODE"},
        {data::materials::kTable, "STKGROUP", data::stckgrp::kTable, "STKGRP"},
    };
    for (const auto& r : references) {
        const auto targets = keys(r.target, r.targetColumn);
        for (const auto& value : keys(r.table, r.column))
            EXPECT_TRUE(targets.contains(value)) << r.table << "." << r.column << " " << value << " is not in " << r.target;
    }
    // Every demo customer of company 1 is there, with its contact details and ledger row.
    for (const char* code : data::demo::kCustomers)
        for (const char* table : {data::clients::kTable, data::cliwip::kTable, data::cliledg::kTable})
            EXPECT_TRUE(keys(table, "CLIENTCOY").contains("1|" + std::string(code) + "-1")) << table << " " << code;
}

TEST_F(DemoRows, CustomersLastJobNumberIsTheirNewestJob)
{
    std::map<std::string, std::string> newest;  // by customer key
    auto jobs = engine::Table::open(folder(), data::clijobs::kTable);
    for (bool more = jobs->first(); more; more = jobs->next()) {
        const std::string jobNo = jobs->value(data::clijobs::JOBNO).asString();
        const std::string sequence = jobNo.substr(jobNo.rfind('-') + 1);
        auto& last = newest[jobs->value(data::clijobs::CLIENTCOY).asString()];
        if (last.size() < sequence.size() || (last.size() == sequence.size() && last < sequence))
            last = sequence;
    }
    auto customers = engine::Table::open(folder(), data::clients::kTable);
    for (bool more = customers->first(); more; more = customers->next()) {
        const std::string key = customers->value(data::clients::CLIENTCOY).asString();
        EXPECT_EQ(customers->value(data::clients::LASTJOBNO).asString(), newest.contains(key) ? newest[key] : "0") << key;
    }
}

TEST_F(DemoRows, JobBarCodesAreValidEan13Numbers)
{
    auto jobs = engine::Table::open(folder(), data::clijobs::kTable);
    int count = 0;
    for (bool more = jobs->first(); more; more = jobs->next(), ++count) {
        const std::string code = jobs->value(data::clijobs::CLIJOBNO).asString();
        ASSERT_EQ(code.size(), 13u) << code;
        ASSERT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) << code;
        // GS1: weights 1 and 3 alternate from the left over all 13 digits; the sum is a multiple of 10.
        int sum = 0;
        for (size_t i = 0; i < 13; ++i)
            sum += (code[i] - '0') * (i % 2 ? 3 : 1);
        EXPECT_EQ(sum % 10, 0) << code;
    }
    EXPECT_GE(count, 3);
}

TEST_F(DemoRows, CompanyAsTextOrNumberSelectsTheSameRows)
{
    engine::SqlDatabase db(folder());
    for (const char* table : {data::clients::kTable, data::cliwip::kTable, data::cliledg::kTable, data::clijobs::kTable}) {
        int direct = 0;
        auto t = engine::Table::open(folder(), table);
        for (bool more = t->first(); more; more = t->next())
            direct += t->value("COYCODE").asString() == "1";
        const std::string sql = std::string("SELECT * FROM ") + table + " WHERE COYCODE =:iCoyCode";
        EXPECT_GT(direct, 0) << table;
        EXPECT_EQ(db.query(sql, engine::SqlParameters().set("iCoyCode", engine::Value(1))).size(), size_t(direct)) << table;
        EXPECT_EQ(db.query(sql, engine::SqlParameters().set("iCoyCode", engine::Value("1"))).size(), size_t(direct)) << table;
    }
}

TEST_F(DemoRows, DemoUsersSignInWithTheDemoPasswordStoredEncoded)
{
    auto users = engine::Table::open(folder(), data::qelpword::kTable);
    int count = 0;
    for (bool more = users->first(); more; more = users->next(), ++count) {
        const std::string stored = users->value(data::qelpword::PWORD).asString();
        EXPECT_EQ(stored, data::GetEncryptedPassword(data::demo::kPassword));
        EXPECT_NE(stored, data::demo::kPassword);
    }
    EXPECT_EQ(count, 4);
}

TEST_F(DemoRows, TablesPassVerifyAndReadTheSameInPythonDbf)
{
    QStringList files;
    std::map<std::string, uint32_t> counts;
    for (const auto& definition : ourTables()) {
        const fs::path file = folder() / definition.fileName;
        EXPECT_EQ(engine::verifyTable(file), std::vector<std::string>{});
        counts[definition.fileName] = engine::Table::openFile(file, {engine::Table::Access::ReadOnly, false})->recordCount();
        files << QString::fromStdString(file.string());
    }
    // Record counts, and one name outside ASCII as the code page stores it.
    const auto result = bt::runPython(R"(
import sys, json, os, dbf
out = {}
for path in sys.argv[1:]:
    t = dbf.Table(path)
    t.open(dbf.READ_ONLY)
    out[os.path.basename(path)] = len(t)
    if os.path.basename(path) == 'Clients.DBF':
        out['lnames'] = [r.lname.strip() for r in t]
    t.close()
print(json.dumps(out))
)",
                                      files);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    for (const auto& [file, count] : counts)
        EXPECT_EQ(read[QString::fromStdString(file)].toInt(-1), int(count)) << file;
    EXPECT_TRUE(read["lnames"].toArray().contains(QString::fromUtf8("M\u00fcller")));
}
