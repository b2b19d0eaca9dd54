// The control, booking, staff and service tables as their definitions create them: the engine
// reads back the defined columns and tags, the verifier finds nothing and python3-dbf reads
// every file. Then the demo rows of these groups: they must refer to each other and keep the
// rules the bookings screens rely on.

#include "data/BookingTables.h"
#include "data/ControlTables.h"
#include "data/DemoFill.h"
#include "data/DemoFolder.h"
#include "data/ServiceTables.h"
#include "data/StaffTables.h"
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
#include <iterator>
#include <map>
#include <set>

using namespace brevant::data;
namespace bt = brevant::test;
namespace engine = brevant::engine;
namespace fs = std::filesystem;

namespace {

struct Group {
    const char* name;
    std::vector<TableDefinition> (*tables)();
};
const Group kGroups[] = {
    {"control", controlTables},
    {"booking", bookingTables},
    {"staff", staffTables},
    {"service", serviceTables},
};
void PrintTo(const Group& group, std::ostream* out) { *out << group.name; }

std::vector<TableDefinition> definitionsOfTheseGroups()
{
    std::vector<TableDefinition> all;
    for (const auto& group : kGroups)
        for (auto& table : group.tables())
            all.push_back(std::move(table));
    return all;
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

uint32_t storedLength(const engine::FieldSpec& defined)
{
    if (defined.length != 0)
        return defined.length;
    switch (defined.type) {
    case 'I': return 4;
    case 'L': return 1;
    default: return 8;  // D, T, B, Y
    }
}

// Prints, per table file given, its fields as [name, type, length, decimals] and its record
// count, as python3-dbf reads them.
const char* const kDescribe = R"(
import sys, json, dbf
out = {}
for path in sys.argv[1:]:
    t = dbf.Table(path)
    t.open(dbf.READ_ONLY)
    fields = []
    for n in t.field_names:
        info = t.field_info(n)
        fields.append([n.upper(), chr(info[0]), info[1], info[2]])
    out[path] = {'fields': fields, 'records': len(t)}
    t.close()
print(json.dumps(out))
)";

QJsonObject describeWithPython(const std::vector<fs::path>& files)
{
    QStringList arguments;
    for (const auto& file : files)
        arguments << QString::fromStdString(file.string());
    const auto result = bt::runPython(kDescribe, arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
}

class StaffAndBookingTables : public ::testing::TestWithParam<Group> {};

TEST_P(StaffAndBookingTables, CreatedTablesHaveTheDefinedColumnsAndTagsAndReadInPythonDbf)
{
    bt::TempFolder folder;
    const auto tables = GetParam().tables();
    ASSERT_FALSE(tables.empty());
    std::vector<fs::path> files;
    for (const auto& definition : tables) {
        SCOPED_TRACE(definition.name);
        ASSERT_NO_THROW(createDefinedTable(folder.path(), definition));
        files.push_back(folder / definition.fileName);
        ASSERT_TRUE(fs::exists(files.back()));

        // Opened by the name that statements use, as the screens do.
        auto table = engine::Table::open(folder.path(), definition.name);
        const auto columns = table->columns();
        ASSERT_EQ(columns.size(), definition.columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            const auto& defined = definition.columns[i];
            SCOPED_TRACE(defined.name);
            EXPECT_EQ(columns[i]->name, defined.name);
            EXPECT_EQ(columns[i]->type, defined.type);
            EXPECT_EQ(columns[i]->length, storedLength(defined));
            EXPECT_EQ(columns[i]->decimals, defined.decimals);
            EXPECT_EQ(columns[i]->isAutoIncrement(), defined.autoIncrement);
        }
        for (const auto& tag : definition.tags) {
            const auto* found = table->index() ? table->index()->findTag(tag.name) : nullptr;
            ASSERT_NE(found, nullptr) << "tag " << tag.name;
            EXPECT_EQ(found->problem, "") << "tag " << tag.name;
        }
        EXPECT_EQ(table->tagNames().size(), definition.tags.size());
        table.reset();
        EXPECT_EQ(engine::verifyTable(files.back()), std::vector<std::string>{});
    }

    const QJsonObject read = describeWithPython(files);
    for (size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(tables[t].name);
        const QJsonObject table = read[QString::fromStdString(files[t].string())].toObject();
        const QJsonArray fields = table["fields"].toArray();
        ASSERT_EQ(size_t(fields.size()), tables[t].columns.size());
        for (size_t i = 0; i < tables[t].columns.size(); ++i) {
            const auto& defined = tables[t].columns[i];
            const QJsonArray f = fields[int(i)].toArray();
            EXPECT_EQ(f[0].toString().toStdString(), defined.name);
            EXPECT_EQ(f[1].toString().toStdString(), std::string(1, defined.type)) << defined.name;
            EXPECT_EQ(uint32_t(f[2].toInt()), storedLength(defined)) << defined.name;
            EXPECT_EQ(f[3].toInt(), defined.decimals) << defined.name;
        }
        EXPECT_EQ(table["records"].toInt(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Definitions, StaffAndBookingTables, ::testing::ValuesIn(kGroups),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(StaffAndBookingGroups, NamesAreDistinctAndOptionalTablesAreTheOnesTestedByFileName)
{
    std::set<std::string> names, files, optional;
    for (const auto& table : definitionsOfTheseGroups()) {
        EXPECT_TRUE(names.insert(lower(table.name)).second) << table.name;
        EXPECT_TRUE(files.insert(lower(table.fileName)).second) << table.fileName;
        if (table.optional)
            optional.insert(lower(table.fileName));
    }
    // The screens decide by these files whether a part of the folder is there.
    EXPECT_EQ(optional, (std::set<std::string>{"vrglobal.dbf", "vrstaff.dbf", "timcode.dbf"}));
}

// The demo rows of these groups, written once into one folder.
class StaffAndBookingDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new bt::TempFolder;
        for (const auto& table : definitionsOfTheseGroups())
            createDefinedTable(folder_->path(), table);
        fillControlDemo(folder_->path(), kToday);
        fillStaffDemo(folder_->path(), kToday);
        fillServiceDemo(folder_->path(), kToday);
        fillBookingDemo(folder_->path(), kToday);
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    static std::unique_ptr<engine::Table> open(const char* name)
    {
        return engine::Table::open(folder_->path(), name, {engine::Table::Access::ReadOnly, false});
    }
    // Calls `each` on every row of the table in physical order.
    template <typename Each>
    static void forEachRow(const char* name, Each each)
    {
        auto table = open(name);
        for (bool more = table->first(); more; more = table->next())
            each(*table);
    }

    static constexpr engine::Date kToday{2024, 2, 29};
    static inline bt::TempFolder* folder_ = nullptr;
};

TEST_F(StaffAndBookingDemo, FolderVerifiesAndPythonDbfReadsEveryRow)
{
    EXPECT_EQ(engine::verifyFolder(folder_->path()), std::vector<std::string>{});
    std::vector<fs::path> files;
    std::vector<int> counts;
    for (const auto& definition : definitionsOfTheseGroups()) {
        files.push_back(folder_->path() / definition.fileName);
        counts.push_back(int(open(definition.name.c_str())->recordCount()));
        EXPECT_GT(counts.back(), 0) << definition.name << " has no demo rows";
    }
    const QJsonObject read = describeWithPython(files);
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(read[QString::fromStdString(files[i].string())].toObject()["records"].toInt(), counts[i])
            << files[i];
}

TEST_F(StaffAndBookingDemo, CompanyOneComesFirstAndBothCompaniesAreFoundByTheirTag)
{
    auto control = open(qmcntrl::kTable);
    ASSERT_TRUE(control->first());
    EXPECT_EQ(control->value(qmcntrl::COYCODE).asInt(), demo::kCompany);
    EXPECT_NE(control->value(qmcntrl::BUSNAME).asString(), "");
    EXPECT_NE(control->value(qmcntrl::SIGNAME).asString().find('@'), std::string::npos);
    control->setOrder("COYCODE");
    for (int company : {demo::kCompany, demo::kOtherCompany}) {
        ASSERT_TRUE(control->seek(engine::Value(company))) << company;
        EXPECT_EQ(control->value(qmcntrl::COYCODE).asInt(), company);
    }
}

TEST_F(StaffAndBookingDemo, StaffEmployeesAndMenusReferToExistingRows)
{
    std::set<std::string> users;
    forEachRow(qelpword::kTable, [&](engine::Table& t) {
        EXPECT_TRUE(users.insert(t.value(qelpword::USERNO).asString()).second) << "repeated user";
        const auto level = t.value(qelpword::ACCESLEVEL).asInt();
        EXPECT_TRUE(level >= 1 && level <= 4) << level;
    });
    EXPECT_EQ(users, (std::set<std::string>(std::begin(demo::kUsers), std::end(demo::kUsers))));

    std::set<std::string> withEmail;
    forEachRow(vrstaff::kTable, [&](engine::Table& t) {
        const auto id = t.value(vrstaff::STAFFID).asString();
        EXPECT_TRUE(users.count(id)) << id;
        if (!t.value(vrstaff::EMAIL).asString().empty())
            withEmail.insert(id);
    });
    EXPECT_FALSE(withEmail.empty());

    forEachRow(timcode::kTable, [&](engine::Table& t) {
        const auto code = t.value(timcode::EMPCODE).asString();
        EXPECT_TRUE(users.count(code)) << code;
        EXPECT_EQ(t.value(timcode::EMPCOY).asString(), code + "-" + std::to_string(t.value(timcode::COYCODE).asInt()));
    });

    // HASMENU is 1 exactly for the services that have a menu header with items, and each item
    // carries its header's MENUID.
    std::map<std::pair<int64_t, std::string>, int64_t> menuIds;
    forEachRow(vrservmenu::kTable, [&](engine::Table& t) {
        menuIds[{t.value(vrservmenu::COYCODE).asInt(), t.value(vrservmenu::SERVICE).asString()}] =
            t.value(vrservmenu::MENUID).asInt();
    });
    std::set<std::pair<int64_t, std::string>> withItems;
    forEachRow(vrmenu::kTable, [&](engine::Table& t) {
        const std::pair key{t.value(vrmenu::COYCODE).asInt(), t.value(vrmenu::SERVCODE).asString()};
        ASSERT_TRUE(menuIds.count(key)) << key.second;
        EXPECT_EQ(t.value(vrmenu::MENUID).asInt(), menuIds[key]) << key.second;
        withItems.insert(key);
    });
    std::set<int64_t> distinctIds;
    for (const auto& [key, id] : menuIds)
        distinctIds.insert(id);
    EXPECT_EQ(distinctIds.size(), menuIds.size());
    std::set<std::string> companyOneServices;
    forEachRow(vrservice::kTable, [&](engine::Table& t) {
        const std::pair key{t.value(vrservice::COYCODE).asInt(), t.value(vrservice::SERVCODE).asString()};
        EXPECT_EQ(t.value(vrservice::HASMENU).asInt() == 1, withItems.count(key) == 1) << key.second;
        EXPECT_EQ(t.value(vrservice::SERVTYPE).asString(), "POS");
        if (key.first == demo::kCompany)
            companyOneServices.insert(key.second);
    });
    EXPECT_EQ(companyOneServices,
              (std::set<std::string>(std::begin(demo::kServices), std::end(demo::kServices))));
}

TEST_F(StaffAndBookingDemo, BookingsKeepTheRulesOfSavedBookings)
{
    std::set<std::pair<int64_t, std::string>> services;
    forEachRow(vrservice::kTable, [&](engine::Table& t) {
        services.insert({t.value(vrservice::COYCODE).asInt(), t.value(vrservice::SERVCODE).asString()});
    });
    std::set<std::string> users(std::begin(demo::kUsers), std::end(demo::kUsers));
    const engine::Date noReminder = kToday.addDays(-730);

    std::set<int64_t> ids;
    forEachRow(vrbooking::kTable, [&](engine::Table& t) {
        using namespace vrbooking;
        const auto id = t.value(BOOKINGID).asInt();
        SCOPED_TRACE(t.value(PARTY).asString());
        EXPECT_TRUE(ids.insert(id).second) << "repeated BOOKINGID " << id;
        const auto company = t.value(COYCODE).asInt();
        EXPECT_TRUE(company == demo::kCompany || company == demo::kOtherCompany);
        EXPECT_EQ(t.value(TYPE).asString(), "POS");
        EXPECT_EQ(t.value(ARRIVED).asString(), "No");
        const auto status = t.value(TABLESTAT).asString();
        EXPECT_TRUE(status == "Open" || status == "Sent") << status;
        EXPECT_EQ(t.value(ARRIVAL).asString().size(), 8u);
        const auto service = t.value(SERVICE).asString();
        EXPECT_TRUE(service.empty() || services.count({company, service})) << service;
        const auto server = t.value(SERVER).asString();
        EXPECT_TRUE(server.empty() || users.count(server)) << server;
        if (t.value(PARTYSIZE).asInt() == 1) {
            EXPECT_LT(t.value(REMDATE).asDate(), t.value(BOOKDATE).asDate());
        } else {
            EXPECT_EQ(t.value(PARTYSIZE).asInt(), 0);
            EXPECT_EQ(t.value(REMDATE).asDate(), noReminder);
            EXPECT_EQ(t.value(REMTIME).asString(), "00:00:00");
            EXPECT_EQ(status, "Open");
        }
    });
}

TEST_F(StaffAndBookingDemo, CompanyOneHasBookingsAroundTodayThroughTheDateTags)
{
    auto bookings = open(vrbooking::kTable);
    const auto* byDate = bookings->index()->findTag("BOOKDATE");
    const auto* byReminder = bookings->index()->findTag("REMDATE");
    ASSERT_TRUE(byDate && byReminder);
    // Rows of company 1 with the key in the tag, as the day list finds them.
    auto rows = [&](const engine::TableIndex::Tag& tag, const engine::Date& day) {
        std::vector<uint32_t> found;
        for (uint32_t recno : bookings->recnosWithKey(tag.cdx.name, bookings->keyFor(tag, engine::Value(day)))) {
            bookings->go(recno);
            if (bookings->value(vrbooking::COYCODE).asInt() == demo::kCompany)
                found.push_back(recno);
        }
        return found;
    };
    for (int day : {-1, 0, 1})
        EXPECT_FALSE(rows(*byDate, kToday.addDays(day)).empty()) << "no booking on day " << day;
    size_t ahead = 0;
    for (int day = 2; day <= 14; ++day)
        ahead += rows(*byDate, kToday.addDays(day)).size();
    EXPECT_GE(ahead, 3u);

    bool due = false, sent = false, walkIn = false, registered = false;
    for (uint32_t recno : rows(*byReminder, kToday)) {
        bookings->go(recno);
        EXPECT_EQ(bookings->value(vrbooking::PARTYSIZE).asInt(), 1);
        if (bookings->value(vrbooking::TABLESTAT).asString() == "Sent")
            sent = true;
        else
            due = true;
    }
    EXPECT_TRUE(due) << "no reminder due today";
    EXPECT_TRUE(sent) << "no reminder of today already sent";
    for (bool more = bookings->first(); more; more = bookings->next())
        if (bookings->value(vrbooking::COYCODE).asInt() == demo::kCompany) {
            if (bookings->value(vrbooking::CLICODE).asString().empty())
                walkIn = true;
            else
                registered = true;
        }
    EXPECT_TRUE(walkIn && registered);

    // Company 2 has bookings today too, which company 1's day list must leave out.
    const auto today = bookings->recnosWithKey("BOOKDATE", bookings->keyFor(*byDate, engine::Value(kToday)));
    EXPECT_GT(today.size(), rows(*byDate, kToday).size());
}

}  // namespace
