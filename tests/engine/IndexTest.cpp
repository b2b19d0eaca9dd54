// Index tags: the tags Visual FoxPro wrote read in their order and seek; tags built here stay
// exactly equal to the table through a long random run of writes; tags that cannot be kept up
// to date make writes fail without touching the files.

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

using namespace brevant::engine;
namespace bt = brevant::test;

using brevant::test::fileBytes;

namespace {

QJsonObject expectedFor(const std::string& table)
{
    QFile file(QString::fromStdString((bt::fixturesDir() / (table + ".expected.json")).string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}


std::vector<uint32_t> recnosInOrder(Table& table)
{
    std::vector<uint32_t> recnos;
    for (bool more = table.first(); more; more = table.next())
        recnos.push_back(table.recno());
    return recnos;
}

}  // namespace

TEST(FixtureTags, ListRecordsInTheOrderVisualFoxProKeeps)
{
    for (const std::string name : {"setup", "contacts"}) {
        const QJsonObject expected = expectedFor(name);
        auto table = Table::open(bt::fixturesDir(), name, Table::Options{Table::Access::ReadOnly, false});
        for (const auto& tagValue : expected["tags"].toArray()) {
            const QJsonObject tag = tagValue.toObject();
            table->setOrder(tag["tag"].toString().toStdString());
            std::vector<uint32_t> want;
            for (const auto& r : tag["recno_order"].toArray())
                want.push_back(uint32_t(r.toInt()));
            EXPECT_EQ(recnosInOrder(*table), want) << name << " tag " << tag["tag"].toString().toStdString();

            // Backwards gives the reverse.
            std::vector<uint32_t> backwards;
            for (bool more = table->last(); more; more = table->prior())
                backwards.push_back(table->recno());
            std::reverse(backwards.begin(), backwards.end());
            EXPECT_EQ(backwards, want);

            // Every row is found again by seeking its own key value.
            const std::string column = tag["column"].toString().toStdString();
            for (uint32_t recno : want) {
                ASSERT_TRUE(table->go(recno));
                const Value key = table->value(column);
                ASSERT_TRUE(table->seek(key)) << name << " " << column << " " << key.asString();
                EXPECT_EQ(table->value(column), key);
            }
        }
    }
}

TEST(FixtureTags, SeekRangeAndLocate)
{
    auto table = Table::open(bt::fixturesDir(), "contacts", Table::Options{Table::Access::ReadOnly, false});
    table->setOrder("TYPE_ID");
    EXPECT_TRUE(table->seek(Value(2)));
    EXPECT_EQ(table->recno(), 1u);  // the first of the rows with type 2, in record order
    const uint32_t before = table->recno();
    EXPECT_FALSE(table->seek(Value(7)));
    EXPECT_EQ(table->recno(), before) << "a failed seek leaves the cursor where it was";

    table->setRange(Value(1));
    EXPECT_EQ(recnosInOrder(*table), (std::vector<uint32_t>{2, 4, 5}));
    table->clearRange();
    EXPECT_EQ(recnosInOrder(*table).size(), 5u);

    table->setOrder("");
    EXPECT_TRUE(table->locate("LAST_NAME", Value("Buchanan")));
    EXPECT_EQ(table->recno(), 5u);
    EXPECT_FALSE(table->locate("LAST_NAME", Value("buchanan"))) << "locate is case sensitive";
    EXPECT_EQ(table->recno(), 5u);
    EXPECT_FALSE(table->locate("LAST_NAME", Value("Buch"))) << "locate matches whole values";
}

TEST(FixtureTags, ATagThatCannotBeEvaluatedRefusesWritesAndLeavesTheFilesAlone)
{
    bt::TempFolder folder;
    folder.copyFixtures({"contacts.dbf", "contacts.FPT", "contacts.CDX"});
    const std::string dbfBefore = fileBytes(folder / "contacts.dbf");
    const std::string cdxBefore = fileBytes(folder / "contacts.CDX");
    auto table = Table::open(folder.path(), "CONTACTS");
    table->insert();
    table->setValue("FIRST_NAME", Value("Ann"));
    try {
        table->post();
        FAIL() << "the insert should have been refused";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("TYPE_ID"), std::string::npos) << e.what();
    }
    table->cancel();
    ASSERT_TRUE(table->first());
    table->edit();
    table->setValue("CITY", Value("Leeds"));
    EXPECT_THROW(table->post(), EngineError);
    table->cancel();
    EXPECT_THROW(table->remove(), EngineError);
    EXPECT_EQ(fileBytes(folder / "contacts.dbf"), dbfBefore);
    EXPECT_EQ(fileBytes(folder / "contacts.CDX"), cdxBefore);
}

TEST(FixtureTags, WritesKeepAVisualFoxProIndexValid)
{
    bt::TempFolder folder;
    folder.copyFixtures({"setup.dbf", "setup.CDX"});
    {
        auto table = Table::open(folder.path(), "setup");
        for (const char* key : {"ALPHA", "BRAVO", "CONTACTS_X", "AARDVARK"}) {
            table->insert();
            table->setValue("KEY_NAME", Value(key));
            table->setValue("VALUE", Value(1));
            table->post();
        }
        ASSERT_TRUE(table->locate("KEY_NAME", Value("CALLS")));
        table->edit();
        table->setValue("KEY_NAME", Value("ZULU"));
        table->post();
        table->setOrder("KEY_NAME");
        std::vector<std::string> names;
        for (bool more = table->first(); more; more = table->next())
            names.push_back(table->value("KEY_NAME").asString());
        EXPECT_EQ(names, (std::vector<std::string>{"AARDVARK", "ALPHA", "BRAVO", "CONTACTS", "CONTACTS_X",
                                                   "CONTACT_TYPES", "ZULU"}));
    }
    EXPECT_EQ(verifyFolder(folder.path()), std::vector<std::string>{});
}

namespace {

// One row of the model the random run checks the table against.
struct ModelRow {
    std::string name;
    int number = 0;
    double amount = 0;
    Date day;
    bool deleted = false;
};

const std::vector<TagDefinition> kTags = {
    {"NAME", "UPPER(NAME)", "", false, 0},
    {"NUMBER", "NUMBER", "", false, 0},
    {"DAYNAME", "DTOS(DAY)+NAME", "", false, 0},
    {"AMOUNT", "AMOUNT", "", true, 0},
    {"LIVE", "STR(NUMBER,6)+NAME", "!DELETED()", false, 0},
};

// The entries a tag must hold for the model: (key column values) in key order, ties by recno.
std::vector<uint32_t> expectedOrder(const std::map<uint32_t, ModelRow>& rows, const std::string& tag, bool showDeleted)
{
    std::vector<std::pair<std::string, uint32_t>> keys;
    for (const auto& [recno, row] : rows) {
        if (!showDeleted && row.deleted)
            continue;
        std::string key;
        if (tag == "NAME") {
            key = row.name;
            std::transform(key.begin(), key.end(), key.begin(), ::toupper);
        } else if (tag == "NUMBER") {
            key = sortableInt32(row.number);
        } else if (tag == "DAYNAME") {
            key = row.day.toDbf() + row.name;
        } else if (tag == "AMOUNT") {
            key = sortableDouble(row.amount);
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%6d", row.number);
            key = std::string(buf) + row.name;
        }
        keys.emplace_back(key, recno);
    }
    std::sort(keys.begin(), keys.end());
    if (tag == "AMOUNT") {
        // Descending tag: keys from high to low, equal keys in reverse record order.
        std::reverse(keys.begin(), keys.end());
    }
    std::vector<uint32_t> recnos;
    for (const auto& k : keys)
        recnos.push_back(k.second);
    return recnos;
}

}  // namespace

TEST(BuiltTags, StayEqualToTheTableThroughARandomRunOfWrites)
{
    bt::TempFolder folder;
    const auto file = folder / "random.dbf";
    createTable(file, {{"NAME", 'C', 12}, {"NUMBER", 'I'}, {"AMOUNT", 'N', 9, 2}, {"DAY", 'D'}});
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive, false});
        for (const auto& tag : kTags)
            table->addTag(tag);
    }
    std::mt19937 random(20261216);
    std::map<uint32_t, ModelRow> rows;
    auto randomRow = [&]() {
        ModelRow row;
        static const char* names[] = {"smith", "Jones", "o'brien", "Zed", "ann", "ANN", "bo", "Ng", "Lee", "x"};
        row.name = std::string(names[random() % 10]) + std::to_string(random() % 50);
        row.number = int(random() % 2000) - 1000;
        row.amount = double(int(random() % 200000) - 100000) / 100.0;
        row.day = Date{2020 + int(random() % 7), 1 + int(random() % 12), 1 + int(random() % 28)};
        return row;
    };
    auto writeRow = [](Table& t, const ModelRow& row) {
        t.setValue("NAME", Value(row.name));
        t.setValue("NUMBER", Value(row.number));
        t.setValue("AMOUNT", Value(row.amount));
        t.setValue("DAY", Value(row.day));
    };

    for (int round = 0; round < 6; ++round) {
        {
            auto table = Table::openFile(file, Table::Options{Table::Access::Shared, true});
            for (int step = 0; step < 500; ++step) {
                const int action = int(random() % 10);
                if (action < 6 || rows.empty()) {
                    const ModelRow row = randomRow();
                    table->insert();
                    writeRow(*table, row);
                    table->post();
                    rows[table->recno()] = row;
                    continue;
                }
                auto it = rows.begin();
                std::advance(it, long(random() % rows.size()));
                ASSERT_TRUE(table->go(it->first));
                if (action < 8) {
                    ModelRow row = randomRow();
                    row.deleted = it->second.deleted;
                    table->edit();
                    writeRow(*table, row);
                    table->post();
                    it->second = row;
                } else if (action < 9 && !it->second.deleted) {
                    table->remove();
                    it->second.deleted = true;
                } else if (it->second.deleted) {
                    table->recall();
                    it->second.deleted = false;
                }
            }
            for (const auto& tag : kTags) {
                table->setOrder(tag.name);
                // Deleted rows stay in a tag until the table is packed, unless its FOR clause leaves them out.
                const bool keepsDeleted = tag.forExpression.empty();
                EXPECT_EQ(recnosInOrder(*table), expectedOrder(rows, tag.name, keepsDeleted)) << "tag " << tag.name << " round " << round;
            }
            table->setShowDeleted(false);
            table->setOrder("LIVE");
            EXPECT_EQ(recnosInOrder(*table), expectedOrder(rows, "LIVE", false));

            // Seeking finds exactly the model's rows for a name.
            table->setOrder("NAME");
            const ModelRow& probe = rows.begin()->second;
            std::string upper = probe.name;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            std::vector<uint32_t> found;
            for (uint32_t recno : table->recnosWithKey("NAME", upper + std::string(12 - upper.size(), ' ')))
                found.push_back(recno);
            std::vector<uint32_t> want;
            for (const auto& [recno, row] : rows) {
                std::string u = row.name;
                std::transform(u.begin(), u.end(), u.begin(), ::toupper);
                if (u == upper)
                    want.push_back(recno);
            }
            EXPECT_EQ(found, want);
        }
        EXPECT_EQ(verifyTable(file), std::vector<std::string>{}) << "round " << round;
        if (round % 2 == 1) {
            auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive, true});
            table->pack();
            std::map<uint32_t, ModelRow> packed;
            uint32_t next = 1;
            for (const auto& [recno, row] : rows)
                if (!row.deleted)
                    packed[next++] = row;
            rows = packed;
            table->setOrder("NUMBER");
            EXPECT_EQ(recnosInOrder(*table), expectedOrder(rows, "NUMBER", true));
        }
    }
}

// A lookup walks the tag's leaves comparing each key only from where it differs from the one
// before: keys that share long beginnings, equal keys over several leaves, and prefixes that
// fall before, between, after or beyond the keys all give what a full comparison gives.
TEST(BuiltTags, ListTheRecordsWhoseKeyStartsWithAPrefix)
{
    bt::TempFolder folder;
    const auto file = folder / "prefixes.dbf";
    createTable(file, {{"NAME", 'C', 12}});
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive, false});
        table->addTag({"NAME", "NAME", "", false, 0});
    }
    std::vector<std::string> names;
    std::mt19937 random(7);
    const char* const stems[] = {"SMITH", "SMITHSON", "SMYTHE", "AB", "ABC", "ABCD", "Z", "ZZZZZZZZZZZZ", "~MILE"};
    for (int i = 0; i < 3000; ++i) {
        std::string name = stems[random() % 9];
        if (random() % 3 != 0)
            name += std::string(1, char('A' + random() % 3)) + std::to_string(random() % 20);
        names.push_back(name.substr(0, 12));
    }
    for (int i = 0; i < 400; ++i)
        names.push_back("SMITH");  // one key over several leaves
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Shared, false});
        for (const auto& name : names) {
            table->insert();
            table->setValue("NAME", Value(name));
            table->post();
        }
    }
    std::vector<std::pair<std::string, uint32_t>> keys;
    for (size_t i = 0; i < names.size(); ++i)
        keys.emplace_back(names[i] + std::string(12 - names[i].size(), ' '), uint32_t(i + 1));
    std::sort(keys.begin(), keys.end());

    auto table = Table::openFile(file, Table::Options{Table::Access::Shared, false});
    const std::string padded = "SMITH       ";
    const std::string prefixes[] = {"",        "A",        "AB",        "ABC ",  "ABCA",         "SMITH",
                                    padded,    "SMITHA1",  "SMITHS",    "SMIU",  "SMITHSONC19",  "SMYTHE      ",
                                    "0",       "ZZ",       "ZZZZZZZZZZZZ", "ZZZZZZZZZZZZ ", "~",      "~MILEB",
                                    "{",       padded + "X"};
    for (const std::string& prefix : prefixes) {
        std::vector<uint32_t> expected;
        for (const auto& [key, recno] : keys)
            if (key.compare(0, prefix.size(), prefix) == 0)
                expected.push_back(recno);
        EXPECT_EQ(table->recnosWithKey("NAME", prefix), expected) << "prefix \"" << prefix << "\"";
    }
}
