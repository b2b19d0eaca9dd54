// The rules and writes of standard service menus on a demo folder: which service a menu may be
// built for, HASMENU on exactly the menu's service, items gone before their header, and what an
// item save refuses. Company 1's CUT and COLOUR have menus of four items, company 2's CUT one
// of two.

#include "services/model/ServiceMenus.h"

#include "core/Clock.h"
#include "data/DemoFolder.h"
#include "support/LockHolder.h"
#include "core/WriteResult.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <set>

namespace bt = brevant::test;
using namespace brevant;
using services::MenuItems;

namespace {

class ServiceMenusTest : public ::testing::Test {
public:
    ServiceMenusTest()
    {
        data::createDemoFolder(data(), engine::Date{2026, 12, 16});
        database = std::make_unique<engine::SqlDatabase>(data());
    }

    std::filesystem::path data() const { return folder / "data"; }

    void addService(int coy, const std::string& code, const std::string& type = "POS")
    {
        auto table = engine::Table::open(data(), "VRSERVICE");
        table->insert();
        table->postChange([&] {
            table->setValue("COYCODE", engine::Value(coy));
            table->setValue("SERVCODE", engine::Value(code));
            table->setValue("SERVDESCR", engine::Value(code + " service"));
            table->setValue("SERVTYPE", engine::Value(type));
        });
    }
    // A header saved the way the screens save one, with its service marked.
    uint32_t newMenu(MenuItems kind, int coy, const QString& code)
    {
        auto headers = engine::Table::open(data(), "VRSERVMENU");
        auto services = engine::Table::open(data(), "VRSERVICE");
        const auto recno = services::SaveMenu(*headers, coy, code, code + " menu", std::nullopt).record();
        EXPECT_TRUE(recno);
        EXPECT_TRUE(services::UpdateMenuStat(*services, kind, coy, code, "CH"));
        return recno.value_or(0);
    }
    uint32_t headerRecord(int coy, const QString& code)
    {
        for (const auto& row : bt::storedRows(data() / "VRServMenu.dbf"))
            if (!row.deleted && row.values["COYCODE"].toInt() == coy && row.values["SERVICE"].toString() == code)
                return uint32_t(row.recno);
        ADD_FAILURE() << "no header of " << code.toStdString();
        return 0;
    }
    // "coy/code=HASMENU" of every live service, in record order.
    std::vector<std::string> hasMenuMarks()
    {
        std::vector<std::string> marks;
        for (const auto& row : bt::storedRows(data() / "VRService.dbf"))
            if (!row.deleted)
                marks.push_back(std::to_string(row.values["COYCODE"].toInt()) + "/" +
                                row.values["SERVCODE"].toString().toStdString() + "=" +
                                std::to_string(row.values["HASMENU"].toInt()));
        return marks;
    }
    // "coy/code" of every live item, in record order.
    std::vector<std::string> liveItems()
    {
        std::vector<std::string> items;
        for (const auto& row : bt::storedRows(data() / "VRMenu.dbf"))
            if (!row.deleted)
                items.push_back(std::to_string(row.values["COYCODE"].toInt()) + "/" +
                                row.values["SERVCODE"].toString().toStdString());
        return items;
    }

    bt::TempFolder folder;
    std::unique_ptr<engine::SqlDatabase> database;
};

TEST_F(ServiceMenusTest, FolderWithTheJobSideKeepsDescriptionItems)
{
    EXPECT_EQ(services::menuItemsOf(data()), MenuItems::Descriptions);
    bt::removeFilesOfStem(data(), "TimCode");
    EXPECT_EQ(services::menuItemsOf(data()), MenuItems::StockItems);
}

TEST_F(ServiceMenusTest, HeaderChecksInBothKinds)
{
    addService(1, "XTRA", "JOB");  // a service of another type
    addService(1, "EMPTY");        // its menu has no items yet
    newMenu(MenuItems::Descriptions, 1, "EMPTY");
    const QString none = "-";
    struct Case {
        const char* what;
        MenuItems kind;
        QString code;
        bool adding;
        QString refusal;  // "-" for none
    } cases[] = {
        {"empty code", MenuItems::Descriptions, "", true, ""},
        {"empty code (stock)", MenuItems::StockItems, "", true, ""},
        {"no such service", MenuItems::Descriptions, "NOPE", true, services::kNoSuchReason},
        {"no such service (stock)", MenuItems::StockItems, "NOPE", true, services::kNoSuchReason},
        {"codes differ by case", MenuItems::StockItems, "cut", true, services::kNoSuchReason},
        {"another company's service", MenuItems::StockItems, "SHAVE", true, services::kNoSuchReason},
        {"another type: not a POS service", MenuItems::Descriptions, "XTRA", true, services::kNoSuchReason},
        {"another type: any service (stock)", MenuItems::StockItems, "XTRA", true, none},
        {"second menu, first with items", MenuItems::Descriptions, "CUT", true, services::kAlreadyHasMenu},
        {"second menu, first with items (stock)", MenuItems::StockItems, "CUT", true, services::kAlreadyHasMenu},
        {"second menu, first without items", MenuItems::Descriptions, "EMPTY", true, services::kAlreadyHasMenu},
        {"second menu, first without items (stock)", MenuItems::StockItems, "EMPTY", true, services::kAlreadyHasMenu},
        {"a service without a menu", MenuItems::Descriptions, "WASH", true, none},
        {"a service without a menu (stock)", MenuItems::StockItems, "WASH", true, none},
        {"editing a menu with items", MenuItems::Descriptions, "CUT", false, none},
        {"editing a menu with items (stock)", MenuItems::StockItems, "CUT", false, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refusal = services::checkMenuHeader(*database, c.kind, 1, c.code, c.adding);
        if (c.refusal == none) {
            EXPECT_FALSE(refusal);
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->message(), c.refusal);
            EXPECT_EQ(refusal->focus(), services::MenuField::Service);
        }
    }
}

TEST_F(ServiceMenusTest, NewMenusMarkExactlyTheirServiceAndGetDistinctIds)
{
    addService(1, "CUT", "JOB");  // same code, another type: not the description menus' service
    const auto before = hasMenuMarks();
    newMenu(MenuItems::Descriptions, 1, "WASH");
    newMenu(MenuItems::StockItems, 1, "PERM");
    newMenu(MenuItems::StockItems, 2, "SHAVE");

    auto expected = before;
    for (auto& mark : expected)
        if (mark == "1/WASH=0" || mark == "1/PERM=0" || mark == "2/SHAVE=0")
            mark.back() = '1';
    EXPECT_EQ(hasMenuMarks(), expected);

    std::set<int> ids;
    int headers = 0;
    for (const auto& row : bt::storedRows(data() / "VRServMenu.dbf")) {
        ++headers;
        ids.insert(row.values["MENUID"].toInt());
    }
    EXPECT_EQ(headers, 6);
    EXPECT_EQ(int(ids.size()), headers) << "MENUID given twice";

    // The description menus mark only a "POS" service, leaving another type of the same code.
    const auto marksNow = hasMenuMarks();
    auto services = engine::Table::open(data(), "VRSERVICE");
    ASSERT_TRUE(services::UpdateMenuStat(*services, MenuItems::Descriptions, 1, "CUT", "DEL"));
    auto afterDel = marksNow;
    for (auto& mark : afterDel)
        if (mark == "1/CUT=1")
            mark.back() = '0';
    EXPECT_EQ(hasMenuMarks(), afterDel);
    EXPECT_FALSE(services::UpdateMenuStat(*services, MenuItems::Descriptions, 1, "NOPE", "CH"));
}

TEST_F(ServiceMenusTest, EditingAMenuWritesOnlyItsDescription)
{
    const uint32_t cut = headerRecord(1, "CUT");
    const auto before = bt::storedRows(data() / "VRServMenu.dbf");
    auto headers = engine::Table::open(data(), "VRSERVMENU");
    ASSERT_EQ(services::SaveMenu(*headers, 1, "IGNORED", "Cut, style and finish", cut).record(), cut);
    const auto after = bt::storedRows(data() / "VRServMenu.dbf");
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        auto expected = before[i].values;
        if (after[i].recno == int(cut))
            expected["MENDESC"] = "Cut, style and finish";
        EXPECT_EQ(after[i].values, expected) << "record " << after[i].recno;
    }
}

TEST_F(ServiceMenusTest, DeletingAMenuTakesItsItemsThenItsHeader)
{
    const auto itemsBefore = liveItems();
    auto headers = engine::Table::open(data(), "VRSERVMENU");
    auto items = engine::Table::open(data(), "VRMENU");
    auto services = engine::Table::open(data(), "VRSERVICE");
    ASSERT_TRUE(services::deleteMenu(*database, *headers, *items, *services, MenuItems::Descriptions, 1,
                                     headerRecord(1, "CUT")));

    std::vector<std::string> expectedItems;
    for (const auto& item : itemsBefore)
        if (item != "1/CUT")
            expectedItems.push_back(item);
    EXPECT_EQ(liveItems(), expectedItems);  // company 2's CUT keeps its items
    std::vector<std::string> headersLeft;
    for (const auto& row : bt::storedRows(data() / "VRServMenu.dbf"))
        if (!row.deleted)
            headersLeft.push_back(std::to_string(row.values["COYCODE"].toInt()) + "/" +
                                  row.values["SERVICE"].toString().toStdString());
    EXPECT_EQ(headersLeft, (std::vector<std::string>{"1/COLOUR", "2/CUT"}));
    const auto marks = hasMenuMarks();
    EXPECT_NE(std::find(marks.begin(), marks.end(), "1/CUT=0"), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), "2/CUT=1"), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), "1/COLOUR=1"), marks.end());
}

TEST_F(ServiceMenusTest, AnItemThatCannotBeDeletedKeepsTheHeaderAndItsMark)
{
    const auto itemRecords = services::menuItemRecords(*database, 1, "COLOUR");
    ASSERT_EQ(itemRecords.size(), 4u);
    const auto headersBefore = bt::storedRows(data() / "VRServMenu.dbf");
    const auto marksBefore = hasMenuMarks();
    {
        bt::LockHolder held(data(), "VRMenu.dbf", bt::LockHolder::recordLock(data(), "VRMENU", itemRecords[2]));
        auto headers = engine::Table::open(data(), "VRSERVMENU");
        auto items = engine::Table::open(data(), "VRMENU");
        auto services = engine::Table::open(data(), "VRSERVICE");
        EXPECT_FALSE(services::deleteMenu(*database, *headers, *items, *services, MenuItems::StockItems, 1,
                                          headerRecord(1, "COLOUR")));
    }
    EXPECT_EQ(services::menuItemRecords(*database, 1, "COLOUR"),
              (std::vector<uint32_t>{itemRecords[2], itemRecords[3]}));
    const auto headersAfter = bt::storedRows(data() / "VRServMenu.dbf");
    ASSERT_EQ(headersAfter.size(), headersBefore.size());
    for (size_t i = 0; i < headersAfter.size(); ++i)
        EXPECT_EQ(headersAfter[i].deleted, headersBefore[i].deleted);
    EXPECT_EQ(hasMenuMarks(), marksBefore);
}

TEST_F(ServiceMenusTest, ItemChecks)
{
    const std::vector<QString> menu{"SH-ARGAN-250", "CL-BLONDE-9"};
    const QString none = "-";
    struct Case {
        const char* what;
        MenuItems kind;
        services::MenuItemEntry entry;
        bool adding;
        QString refusal;
        // The field the refusal puts the focus on (the beeps are the screen's: the menu screen
        // tests hear them).
        std::optional<services::ItemField> focus;
    } cases[] = {
        {"description given", MenuItems::Descriptions, {"", "Rinse", ""}, true, none, {}},
        {"no description", MenuItems::Descriptions, {"", "  ", ""}, true, services::kNoDescription,
         services::ItemField::Description},
        {"no description, editing", MenuItems::Descriptions, {"", "", ""}, false, services::kNoDescription,
         services::ItemField::Description},
        {"no stock code", MenuItems::StockItems, {"", "Shampoo", "1"}, true, services::kNoItemCode,
         services::ItemField::Code},
        {"a new stock code", MenuItems::StockItems, {"CD-REPAIR-200", "", "1"}, true, none, {}},
        {"a code already in the menu", MenuItems::StockItems, {"CL-BLONDE-9", "", "1"}, true, services::kItemTwice,
         services::ItemField::Code},
        {"the edited item's own code", MenuItems::StockItems, {"CL-BLONDE-9", "", "3"}, false, none, {}},
        {"codes differ by case", MenuItems::StockItems, {"cl-blonde-9", "", "1"}, true, none, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refusal = services::checkMenuItem(c.kind, c.entry, c.adding, menu);
        if (c.refusal == none) {
            EXPECT_FALSE(refusal);
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->message(), c.refusal);
            EXPECT_EQ(refusal->focus(), c.focus);
        }
    }
}

TEST_F(ServiceMenusTest, StockItemsAreWrittenWithWholeUnitsOnly)
{
    const auto before = bt::storedRows(data() / "VRMenu.dbf");
    auto items = engine::Table::open(data(), "VRMENU");
    for (const char* units : {"2.5", "", "two"}) {
        SCOPED_TRACE(units);
        const auto refused = services::SaveMenuDetails(*items, MenuItems::StockItems, 1, "CUT", 7,
                                                       {"ST-WAX-75", "Wax", units}, std::nullopt);
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.message(), services::kSaveWentWrong);
        EXPECT_EQ(refused.cause(), "No. of items must be a whole number.");
        EXPECT_EQ(refused.focus(), services::ItemField::Units);
    }
    EXPECT_EQ(bt::storedRows(data() / "VRMenu.dbf").size(), before.size());

    const auto recno =
        services::SaveMenuDetails(*items, MenuItems::StockItems, 1, "CUT", 7, {"ST-WAX-75", "Wax", "3"}, std::nullopt)
            .record();
    ASSERT_TRUE(recno);
    const auto row = bt::storedRows(data() / "VRMenu.dbf").back();
    EXPECT_EQ(row.recno, int(*recno));
    EXPECT_EQ(row.values["COYCODE"].toInt(), 1);
    EXPECT_EQ(row.values["SERVCODE"].toString(), "CUT");
    EXPECT_EQ(row.values["MENUID"].toInt(), 7);
    EXPECT_EQ(row.values["MATCODE"].toString(), "ST-WAX-75");
    EXPECT_EQ(row.values["MENDESC"].toString(), "Wax");
    EXPECT_EQ(row.values["CURRENT"].toInt(), 3);
    EXPECT_EQ(row.values["KITCHENPR"].toInt(), 0);
}

TEST_F(ServiceMenusTest, ALongServiceCodeKeepsItsFirst25CharactersOnItems)
{
    const QString code = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";  // 30 characters
    addService(1, code.toStdString());
    const uint32_t header = newMenu(MenuItems::Descriptions, 1, code);
    auto items = engine::Table::open(data(), "VRMENU");
    ASSERT_TRUE(services::SaveMenuDetails(*items, MenuItems::Descriptions, 1, code, 9, {"", "Long one", ""},
                                          std::nullopt));
    EXPECT_EQ(bt::storedRows(data() / "VRMenu.dbf").back().values["SERVCODE"].toString(), code.left(25));
    EXPECT_EQ(bt::storedRows(data() / "VRServMenu.dbf").back().values["SERVICE"].toString(), code);
    EXPECT_EQ(services::menuItemRecords(*database, 1, code).size(), 1u);

    auto headers = engine::Table::open(data(), "VRSERVMENU");
    auto services = engine::Table::open(data(), "VRSERVICE");
    ASSERT_TRUE(services::deleteMenu(*database, *headers, *items, *services, MenuItems::Descriptions, 1, header));
    EXPECT_TRUE(services::menuItemRecords(*database, 1, code).empty());
}

}  // namespace

// Every write of the menus answers a table that refuses with the screen's sentence and the
// engine's own words, and writes nothing; a record gone meanwhile, or units that are no whole
// number, are refused with the same sentence.
TEST_F(ServiceMenusTest, EveryRefusalAndFailureOfTheMenusSaysWhyAndWritesNothing)
{
    const std::string held = "at the moment.  Try again in a moment.";
    using Step = std::function<core::WriteResult<core::NoField>(engine::Table& headers, engine::Table& items,
                                                                engine::Table& services)>;
    auto asStep = [](auto write) {
        return Step([write](engine::Table& h, engine::Table& i, engine::Table& s) {
            return core::WriteResult<core::NoField>::from(write(h, i, s));
        });
    };
    struct Case {
        const char* name;
        const char* lockedFile;  // the file another workstation holds a lock on, nullptr for none
        std::function<uint64_t(ServiceMenusTest&)> lock;
        Step write;
        QString message;
        bool engineWords;
    };
    const auto headerLock = [](ServiceMenusTest&) { return bt::LockHolder::headerLock(); };
    const auto colourHeaderLock = [](ServiceMenusTest& t) {
        return bt::LockHolder::recordLock(t.data(), "VRSERVMENU", t.headerRecord(1, "COLOUR"));
    };
    const auto colourItemLock = [](ServiceMenusTest& t) {
        return bt::LockHolder::recordLock(t.data(), "VRMENU", services::menuItemRecords(*t.database, 1, "COLOUR")[0]);
    };
    const Case cases[] = {
        {"a new header while another workstation appends", "VRServMenu.dbf", headerLock,
         asStep([](engine::Table& h, engine::Table&, engine::Table&) {
             return services::SaveMenu(h, 1, "WASH", "Wash menu", std::nullopt);
         }),
         services::kSaveWentWrong, true},
        {"an edited header locked", "VRServMenu.dbf", colourHeaderLock,
         asStep([this](engine::Table& h, engine::Table&, engine::Table&) {
             return services::SaveMenu(h, 1, "COLOUR", "Colour menu", headerRecord(1, "COLOUR"));
         }),
         services::kSaveWentWrong, true},
        {"an edited header gone", nullptr, {},
         asStep([](engine::Table& h, engine::Table&, engine::Table&) {
             return services::SaveMenu(h, 1, "COLOUR", "Colour menu", 999);
         }),
         services::kSaveWentWrong, false},
        {"a new item while another workstation appends", "VRMenu.dbf", headerLock,
         asStep([](engine::Table&, engine::Table& i, engine::Table&) {
             return services::SaveMenuDetails(i, MenuItems::Descriptions, 1, "COLOUR", 1, {"", "Rinse", ""}, std::nullopt);
         }),
         services::kSaveWentWrong, true},
        {"units that are no whole number", nullptr, {},
         asStep([](engine::Table&, engine::Table& i, engine::Table&) {
             return services::SaveMenuDetails(i, MenuItems::StockItems, 1, "COLOUR", 1, {"X", "Wax", "2.5"}, std::nullopt);
         }),
         services::kSaveWentWrong, false},
        {"an item locked", "VRMenu.dbf", colourItemLock,
         asStep([this](engine::Table&, engine::Table& i, engine::Table&) {
             return services::deleteMenuItem(i, services::menuItemRecords(*database, 1, "COLOUR")[0]);
         }),
         services::kItemNotDeleted, true},
        {"no item to delete", nullptr, {},
         asStep([](engine::Table&, engine::Table& i, engine::Table&) { return services::deleteMenuItem(i, std::nullopt); }),
         services::kItemNotDeleted, false},
        {"a menu whose first item is locked", "VRMenu.dbf", colourItemLock,
         asStep([this](engine::Table& h, engine::Table& i, engine::Table& s) {
             return services::deleteMenu(*database, h, i, s, MenuItems::Descriptions, 1, headerRecord(1, "COLOUR"));
         }),
         services::kMenuNotDeleted, true},
        {"no menu to delete", nullptr, {},
         asStep([this](engine::Table& h, engine::Table& i, engine::Table& s) {
             return services::deleteMenu(*database, h, i, s, MenuItems::Descriptions, 1, 999);
         }),
         services::kMenuNotDeleted, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto headersBefore = bt::storedRows(data() / "VRServMenu.dbf");
        const auto itemsBefore = bt::storedRows(data() / "VRMenu.dbf");
        auto headers = engine::Table::open(data(), "VRSERVMENU");
        auto items = engine::Table::open(data(), "VRMENU");
        auto services = engine::Table::open(data(), "VRSERVICE");
        std::unique_ptr<bt::LockHolder> another;
        if (c.lockedFile)
            another = std::make_unique<bt::LockHolder>(data(), c.lockedFile, c.lock(*this));
        const auto result = c.write(*headers, *items, *services);
        another.reset();
        EXPECT_FALSE(result.isWritten());
        EXPECT_EQ(result.message(), c.message);
        EXPECT_EQ(result.isFailed(), c.engineWords);
        if (c.engineWords) {
            EXPECT_NE(result.cause().toStdString().find(held), std::string::npos) << result.cause().toStdString();
        }
        const auto headersAfter = bt::storedRows(data() / "VRServMenu.dbf");
        const auto itemsAfter = bt::storedRows(data() / "VRMenu.dbf");
        ASSERT_EQ(headersAfter.size(), headersBefore.size());
        ASSERT_EQ(itemsAfter.size(), itemsBefore.size());
        for (size_t i = 0; i < headersAfter.size(); ++i)
            EXPECT_EQ(headersAfter[i].values, headersBefore[i].values);
        for (size_t i = 0; i < itemsAfter.size(); ++i) {
            EXPECT_EQ(itemsAfter[i].values, itemsBefore[i].values);
            EXPECT_EQ(itemsAfter[i].deleted, itemsBefore[i].deleted);
        }
    }
}

// HASMENU that cannot be set answers the engine's words; the menu screens leave it unsaid.
TEST_F(ServiceMenusTest, AMarkThatCannotBeSetAnswersTheEnginesWords)
{
    const auto marks = hasMenuMarks();
    auto services = engine::Table::open(data(), "VRSERVICE");
    uint32_t wash = 0;
    for (const auto& row : bt::storedRows(data() / "VRService.dbf"))
        if (row.values["COYCODE"].toInt() == 1 && row.values["SERVCODE"].toString() == "WASH")
            wash = uint32_t(row.recno);
    bt::LockHolder another(data(), "VRService.dbf", bt::LockHolder::recordLock(data(), "VRSERVICE", wash));
    const auto result = services::UpdateMenuStat(*services, MenuItems::Descriptions, 1, "WASH", "CH");
    ASSERT_TRUE(result.isFailed());
    EXPECT_EQ(result.cause(), "Another workstation is using VRService.dbf at the moment.  Try again in a moment.");
    EXPECT_EQ(hasMenuMarks(), marks);
}
