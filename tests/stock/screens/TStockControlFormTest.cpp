// The stock line maintenance screen driven through its widgets on the demo folder: opening on
// the company's first line, the controls of each mode, lines and groups added, edited and
// deleted with their refusals, the sale fields, and closing.

#include "StockLineScreensSupport.h"

#include "core/IniFile.h"
#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/TableNavigator.h"

#include <QCheckBox>
#include <functional>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace brevant;
using stock::TStockControlForm;
namespace bt = brevant::test;

namespace {

using StockControlScreen = bt::StockLineScreensTest;

const QStringList kHairGroups = {"SHAMPOO", "COLOUR", "STYLING", "TOOLS"};
const QDate kColourStart(2026, 12, 13), kColourEnd(2026, 12, 20);

void nextLine(TStockControlForm& f) { StockControlScreen::click(f.lineNavigator->buttons.next); }
void priorLine(TStockControlForm& f) { StockControlScreen::click(f.lineNavigator->buttons.prior); }

// Adds a group through the panel; the sale and tax fields keep their defaults.
void addGroupThroughThePanel(TStockControlForm& f, const QString& code, const QString& description = "New group")
{
    StockControlScreen::click(f.newGroupButton);
    StockControlScreen::typeInto(f.GroupEdit, code);
    StockControlScreen::typeInto(f.GroupDescEdit, description);
    StockControlScreen::click(f.saveGroupButton);
}

void addLineThroughTheBox(TStockControlForm& f, const QString& code, const QString& description = "New line")
{
    StockControlScreen::click(f.newButton);
    StockControlScreen::typeInto(f.LineEdit, code);
    StockControlScreen::typeInto(f.DescEdit, description);
    StockControlScreen::click(f.saveButton);
}

// --- Opening and walking ----------------------------------------------------------------------

TEST_F(StockControlScreen, OpensOnTheCompanysFirstLineWithItsGroupsOnWheat)
{
    auto& f = openControl();
    EXPECT_EQ(f.windowTitle(), "Stock line maintenance for :  " + busName(1));
    EXPECT_EQ(f.palette().color(QPalette::Window), ui::kWheat);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f.bBrowsing && f.bTablesOpen && !f.bHdrActive && !f.bDetailActive);
    EXPECT_EQ(f.LineEdit->text(), "HAIR");
    EXPECT_EQ(f.DescEdit->text(), "Hair care products");
    EXPECT_EQ(codes(f.grid), kHairGroups);
    EXPECT_EQ(f.grid->model()->headerData(0, Qt::Horizontal).toString(), "Group Code");
    EXPECT_EQ(f.grid->model()->headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_EQ(f.GroupEdit->text(), "SHAMPOO");
    EXPECT_TRUE(prompts->shown.empty());

    // The navigator walks the company's lines only; the groups follow.
    struct Step {
        QToolButton* button;
        QString line;
        QStringList groups;
    };
    const auto& b = f.lineNavigator->buttons;
    for (const Step& s : {Step{b.next, "NAIL", {"POLISH", "TOOLS"}}, Step{b.last, "SALON", {"VOUCHER"}},
                          Step{b.first, "HAIR", kHairGroups}}) {
        click(s.button);
        EXPECT_EQ(f.LineEdit->text(), s.line);
        EXPECT_EQ(codes(f.grid), s.groups) << s.line.toStdString();
        EXPECT_EQ(f.GroupEdit->text(), s.groups.front());
    }
    EXPECT_FALSE(b.prior->isEnabled());
}

TEST_F(StockControlScreen, AnotherCompanysLineOfTheSameCodeLendsNoGroups)
{
    addLine(2, "HAIR", "Company 2's hair line");
    addGroup(2, "HAIR", "MANE");
    EXPECT_EQ(codes(openControl().grid), kHairGroups);
}

TEST_F(StockControlScreen, ACompanyWithoutLinesShowsEmptyFieldsAndRefusesANewGroup)
{
    auto& f = openControl(3);
    EXPECT_EQ(f.windowTitle(), "Stock line maintenance for :  ");
    EXPECT_TRUE(f.LineEdit->text().isEmpty() && f.DescEdit->text().isEmpty());
    EXPECT_EQ(f.grid->model()->rowCount(), 0);
    EXPECT_EQ(f.PercentEdit->text(), "00");
    const auto before = storedLines();

    for (QPushButton* nothing : {f.editButton, f.deleteButton, f.editGroupButton})
        click(nothing);
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_TRUE(prompts->shown.empty());
    click(f.deleteGroupButton);
    click(f.newGroupButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Nothing to delete.", "You must create a stock line first"}));
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_EQ(storedLines().size(), before.size());
}

// --- Modes ------------------------------------------------------------------------------------

TEST_F(StockControlScreen, EachModeEnablesItsControls)
{
    auto& f = openControl();
    struct Expected {
        const char* mode;
        bool browseButtons, lineSaveCancel, groupSaveCancel, lineBox, lineCode, lists, groupsShown, panel;
        QWidget* focus;
    };
    auto check = [&](const Expected& e) {
        SCOPED_TRACE(e.mode);
        for (QWidget* w : std::initializer_list<QWidget*>{f.exitButton, f.newButton, f.editButton, f.deleteButton,
                                                          f.newGroupButton, f.editGroupButton, f.deleteGroupButton})
            EXPECT_EQ(w->isEnabled(), e.browseButtons);
        EXPECT_EQ(f.saveButton->isEnabled(), e.lineSaveCancel);
        EXPECT_EQ(f.cancelButton->isEnabled(), e.lineSaveCancel);
        EXPECT_EQ(f.saveGroupButton->isEnabled(), e.groupSaveCancel);
        EXPECT_EQ(f.cancelGroupButton->isEnabled(), e.groupSaveCancel);
        EXPECT_EQ(f.lineBox->isEnabled(), e.lineBox);
        EXPECT_EQ(f.LineEdit->isEnabled(), e.lineCode);
        for (QWidget* w : std::initializer_list<QWidget*>{f.lineNavigator, f.grid, f.groupNavigator})
            EXPECT_EQ(w->isEnabled(), e.lists);
        EXPECT_EQ(f.grid->isVisible(), e.groupsShown);
        EXPECT_EQ(f.groupNavigator->isVisible(), e.groupsShown);
        EXPECT_EQ(f.groupPanel->isVisible(), e.panel);
        if (e.focus) {
            EXPECT_EQ(f.focusWidget(), e.focus);
        }
    };
    check({"browsing", true, false, false, false, false, true, true, false, nullptr});
    click(f.newButton);
    EXPECT_TRUE(f.bAdding && f.bHdrActive && !f.bDetailActive);
    EXPECT_TRUE(f.LineEdit->text().isEmpty() && f.DescEdit->text().isEmpty());
    check({"adding a line", false, true, false, true, true, false, false, false, f.LineEdit});
    click(f.cancelButton);
    EXPECT_EQ(f.LineEdit->text(), "HAIR");
    check({"browsing after cancel", true, false, false, false, false, true, true, false, nullptr});
    click(f.editButton);
    EXPECT_TRUE(f.bEditing && f.bHdrActive);
    check({"editing a line", false, true, false, true, false, false, true, false, f.DescEdit});
    click(f.cancelButton);
    click(f.newGroupButton);
    EXPECT_TRUE(f.bAdding && f.bDetailActive && !f.bHdrActive);
    EXPECT_EQ(f.groupPanel->title(), "Adding new group.");
    EXPECT_TRUE(f.GroupEdit->isEnabled());
    check({"adding a group", false, false, true, false, false, false, true, true, f.GroupEdit});
    click(f.cancelGroupButton);
    EXPECT_EQ(f.GroupEdit->text(), "SHAMPOO");
    click(f.editGroupButton);
    EXPECT_TRUE(f.bEditing && f.bDetailActive);
    EXPECT_EQ(f.groupPanel->title(), "Editing group.");
    EXPECT_FALSE(f.GroupEdit->isEnabled());
    check({"editing a group", false, false, true, false, false, false, true, true, f.GroupDescEdit});

    // Escape and other closes are refused while a group is edited; "Exit" is disabled.
    f.reject();
    EXPECT_TRUE(f.isVisible());
    click(f.cancelGroupButton);
    click(f.exitButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(prompts->shown.empty());
}

// --- Lines ------------------------------------------------------------------------------------

TEST_F(StockControlScreen, ANewLineIsStoredAndShown)
{
    auto& f = openControl();
    addLineThroughTheBox(f, "BEER", "Craft beer");
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_TRUE(f.bBrowsing && !f.bHdrActive);
    EXPECT_EQ(f.LineEdit->text(), "BEER");
    EXPECT_EQ(f.grid->model()->rowCount(), 0);
    const bt::StoredRow row = storedLine(1, "BEER");
    EXPECT_EQ(row.values["STKCOY"].toString(), "BEER-1");
    EXPECT_EQ(row.values["STKDESC"].toString(), "Craft beer");
    EXPECT_EQ(row.values["LINKCODE"].toString(), "");
}

TEST_F(StockControlScreen, ADuplicateLineCodeIsRefusedAndTheScreenShowsTheLineItStoodOn)
{
    struct Case {
        const char* code;
        bool duplicate;
    };
    for (const Case& c : {Case{"HAIR", true}, Case{"NAIL", true}, Case{"hair", false}, Case{"GROOM", false}}) {
        SCOPED_TRACE(c.code);
        auto& f = openControl();
        nextLine(f);  // standing on NAIL
        prompts->shown.clear();
        const size_t before = storedLines().size();
        addLineThroughTheBox(f, QString::fromLatin1(c.code), "Another description");
        EXPECT_TRUE(f.bBrowsing && !f.bHdrActive);
        if (c.duplicate) {
            EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "This line code duplicates an existing one.  Not allowed."}));
            EXPECT_EQ(storedLines().size(), before);
            EXPECT_EQ(f.LineEdit->text(), "NAIL");
            EXPECT_EQ(f.DescEdit->text(), "Nail care products");
            EXPECT_EQ(codes(f.grid), (QStringList{"POLISH", "TOOLS"}));
        } else {
            EXPECT_TRUE(prompts->shown.empty());
            EXPECT_EQ(storedLines().size(), before + 1);
            EXPECT_EQ(storedLine(1, QString::fromLatin1(c.code)).values["STKDESC"].toString(), "Another description");
            EXPECT_EQ(f.LineEdit->text(), c.code);
        }
        click(f.exitButton);
    }
    EXPECT_EQ(storedLine(1, "HAIR").values["STKDESC"].toString(), "Hair care products");
}

TEST_F(StockControlScreen, ALineNeedsACodeAndTheAddGoesOnAfterTheMessage)
{
    auto& f = openControl();
    const size_t before = storedLines().size();
    for (const char* code : {"", "   "}) {
        click(f.newButton);
        typeInto(f.LineEdit, QString::fromLatin1(code));
        click(f.saveButton);
        EXPECT_EQ(shown(), (std::vector<std::string>{"Cannot save.  Need a stock line code."})) << '"' << code << '"';
        EXPECT_TRUE(f.bAdding && f.bHdrActive);
        prompts->shown.clear();
        click(f.cancelButton);
    }
    EXPECT_EQ(storedLines().size(), before);
}

TEST_F(StockControlScreen, EditingALineWritesItsDescriptionAndKeepsTheOtherColumns)
{
    {
        auto lines = engine::Table::open(dataFolder(), "STKLINE");
        lines->first();
        lines->next();
        lines->edit();
        lines->setValue("LINKCODE", engine::Value("EXT-NAIL"));
        lines->post();
    }
    const bt::StoredRow before = storedLine(1, "NAIL");
    auto& f = openControl();
    nextLine(f);
    click(f.editButton);
    typeInto(f.DescEdit, "Nail care and art");
    click(f.saveButton);
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_EQ(f.LineEdit->text(), "NAIL");
    EXPECT_EQ(f.DescEdit->text(), "Nail care and art");
    const bt::StoredRow after = storedLine(1, "NAIL");
    EXPECT_EQ(after.recno, before.recno);
    EXPECT_EQ(after.values["STKDESC"].toString(), "Nail care and art");
    for (const char* column : {"COYCODE", "LINKCODE", "CNTRLCODE", "STKCOY"})
        EXPECT_EQ(after.bytes[column], before.bytes[column]) << column;
}

TEST_F(StockControlScreen, ALineWithGroupsIsRefusedUntilItsGroupsAreDeleted)
{
    auto& f = openControl();
    addLineThroughTheBox(f, "BEER", "Craft beer");
    addGroupThroughThePanel(f, "ALE");
    addGroupThroughThePanel(f, "STOUT");
    EXPECT_EQ(codes(f.grid), (QStringList{"ALE", "STOUT"}));

    click(f.deleteButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Cannot delete.  This line has groups.  Delete the groups first."}));
    storedLine(1, "BEER");

    click(f.deleteGroupButton);  // the group added last, which the screen stands on
    EXPECT_EQ(codes(f.grid), (QStringList{"ALE"}));
    click(f.deleteGroupButton);
    EXPECT_EQ(f.grid->model()->rowCount(), 0);
    prompts->answers = {true, true};  // a question, were one asked, would be answered Yes
    click(f.deleteButton);
    // Deleted at once, without a question: nothing was shown after the refusal above.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Cannot delete.  This line has groups.  Delete the groups first."}));
    EXPECT_EQ(prompts->answers.size(), 2u) << "a question was asked";
    for (const bt::StoredRow& row : storedLines())
        EXPECT_TRUE(row.deleted || row.values["CNTRLCODE"].toString() != "BEER");
    // The screen shows the line before the deleted last one.
    EXPECT_EQ(f.LineEdit->text(), "SALON");
    EXPECT_EQ(codes(f.grid), (QStringList{"VOUCHER"}));
}

// --- Groups -----------------------------------------------------------------------------------

TEST_F(StockControlScreen, ANewGroupStartsFromTheDefaultsAndIsStoredWithEveryColumn)
{
    auto& f = openControl();
    nextLine(f);
    click(f.newGroupButton);
    EXPECT_TRUE(f.GroupEdit->text().isEmpty() && f.GroupDescEdit->text().isEmpty());
    EXPECT_FALSE(f.saleBox->isChecked());
    EXPECT_FALSE(f.PercentEdit->isVisible());
    EXPECT_FALSE(f.saleStart->isVisible());
    EXPECT_EQ(f.PercentEdit->text(), "00");
    EXPECT_EQ(f.saleStart->date(), bt::kStockToday);
    EXPECT_EQ(f.saleEnd->date(), QDate(2027, 1, 15));
    EXPECT_TRUE(f.salesTaxBox->isChecked());

    typeInto(f.GroupEdit, "GELS");
    typeInto(f.GroupDescEdit, "Gel polishes");
    tick(f.saleBox);  // proposes a week from today
    EXPECT_TRUE(f.PercentEdit->isVisible());
    EXPECT_EQ(f.saleStart->date(), bt::kStockToday);
    EXPECT_EQ(f.saleEnd->date(), QDate(2026, 12, 23));
    typeInto(f.PercentEdit, "12.5");
    tick(f.salesTaxBox);
    click(f.saveGroupButton);
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_TRUE(f.bBrowsing && f.bTablesOpen && !f.bDetailActive);
    EXPECT_EQ(codes(f.grid), (QStringList{"POLISH", "TOOLS", "GELS"}));
    EXPECT_EQ(f.GroupEdit->text(), "GELS");
    EXPECT_EQ(f.PercentEdit->text(), "12.50");

    const bt::StoredRow row = storedGroup(1, "NAIL", "GELS");
    EXPECT_EQ(row.values["STKCOY"].toString(), "NAIL-1");
    EXPECT_EQ(row.values["GRPDESC"].toString(), "Gel polishes");
    EXPECT_EQ(row.values["GRPSALE"].toInt(), 1);
    EXPECT_DOUBLE_EQ(row.values["GRPPERCENT"].toDouble(), 12.5);
    EXPECT_EQ(row.values["SALESTART"].toString(), "2026-12-16");
    EXPECT_EQ(row.values["SALEEND"].toString(), "2026-12-23");
    EXPECT_EQ(row.values["STKSUBGRP"].toString(), "NO");
    EXPECT_EQ(row.values["LINKCODE"].toString(), "");
}

TEST_F(StockControlScreen, ADuplicateGroupCodeIsRefusedWithinItsLineOnly)
{
    struct Case {
        const char* code;
        bool duplicate;
    };
    for (const Case& c : {Case{"COLOUR", true}, Case{"TOOLS", true}, Case{"colour", false}, Case{"POLISH", false}}) {
        SCOPED_TRACE(c.code);
        auto& f = openControl();
        chooseRow(f.grid, "STYLING");
        prompts->shown.clear();
        const size_t before = storedGroups().size();
        addGroupThroughThePanel(f, QString::fromLatin1(c.code), "Another group");
        EXPECT_TRUE(f.bBrowsing && f.bTablesOpen);
        if (c.duplicate) {
            EXPECT_EQ(shown(), (std::vector<std::string>{"The group code is a duplicate - enter another."}));
            EXPECT_EQ(storedGroups().size(), before);
            EXPECT_EQ(f.GroupEdit->text(), "STYLING");  // the group it stood on
            EXPECT_EQ(f.GroupDescEdit->text(), "Styling products");
        } else {
            EXPECT_TRUE(prompts->shown.empty());
            EXPECT_EQ(storedGroup(1, "HAIR", QString::fromLatin1(c.code)).values["GRPDESC"].toString(),
                      "Another group");
        }
        click(f.exitButton);
    }
}

TEST_F(StockControlScreen, AGroupThatAMaterialOfAnyLineNamesIsNotDeleted)
{
    addGroup(1, "SALON", "POLISH");  // the code of NAIL's group, named by a NAIL material
    addGroup(1, "SALON", "BEARD");   // named by a material of company 2 only
    struct Case {
        const char* group;
        bool refused;
    };
    for (const Case& c : {Case{"VOUCHER", true}, Case{"POLISH", true}, Case{"BEARD", false}}) {
        SCOPED_TRACE(c.group);
        auto& f = openControl();
        click(f.lineNavigator->buttons.last);
        chooseRow(f.grid, QString::fromLatin1(c.group));
        prompts->shown.clear();
        click(f.deleteGroupButton);
        if (c.refused) {
            EXPECT_EQ(shown(), (std::vector<std::string>{"This group is linked to a materials item."}));
            storedGroup(1, "SALON", QString::fromLatin1(c.group));
        } else {
            EXPECT_TRUE(prompts->shown.empty());
            EXPECT_FALSE(codes(f.grid).contains(QString::fromLatin1(c.group)));
        }
        click(f.exitButton);
    }
    EXPECT_EQ(codes(openControl().grid), (QStringList{"SHAMPOO", "COLOUR", "STYLING", "TOOLS"}));
}

TEST_F(StockControlScreen, APercentageThatIsNoNumberFailsTheSaveAndTheEditGoesOn)
{
    auto& f = openControl();
    chooseRow(f.grid, "COLOUR");
    const bt::StoredRow before = storedGroup(1, "HAIR", "COLOUR");
    click(f.editGroupButton);
    typeInto(f.GroupDescEdit, "Changed");
    typeInto(f.PercentEdit, "abc");
    click(f.saveGroupButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record not saved.  Try again."}));
    EXPECT_TRUE(f.bEditing && f.bDetailActive && f.bTablesOpen);
    EXPECT_EQ(storedGroup(1, "HAIR", "COLOUR").bytes, before.bytes);

    typeInto(f.PercentEdit, "25");
    click(f.saveGroupButton);
    EXPECT_TRUE(f.bBrowsing);
    const bt::StoredRow after = storedGroup(1, "HAIR", "COLOUR");
    EXPECT_EQ(after.values["GRPDESC"].toString(), "Changed");
    EXPECT_DOUBLE_EQ(after.values["GRPPERCENT"].toDouble(), 25.0);
}

TEST_F(StockControlScreen, AGroupNotOnSaleKeepsTheSaleFieldsOfTheGroupShownBefore)
{
    auto& f = openControl();
    chooseRow(f.grid, "COLOUR");
    EXPECT_TRUE(f.saleBox->isChecked());
    EXPECT_EQ(f.PercentEdit->text(), "20.00");
    chooseRow(f.grid, "SHAMPOO");
    EXPECT_FALSE(f.saleBox->isChecked());
    click(f.editGroupButton);
    EXPECT_FALSE(f.PercentEdit->isVisible());
    EXPECT_FALSE(f.saleEnd->isVisible());
    EXPECT_EQ(f.PercentEdit->text(), "20.00");
    EXPECT_EQ(f.saleStart->date(), kColourStart);
    click(f.saveGroupButton);

    const bt::StoredRow row = storedGroup(1, "HAIR", "SHAMPOO");
    EXPECT_EQ(row.values["GRPSALE"].toInt(), 0);
    EXPECT_DOUBLE_EQ(row.values["GRPPERCENT"].toDouble(), 20.0);
    EXPECT_EQ(row.values["SALESTART"].toString(), "2026-12-13");
    EXPECT_EQ(row.values["SALEEND"].toString(), "2026-12-20");
}

TEST_F(StockControlScreen, AGroupOnSaleShowsItsStoredDatesAfterWalkingAwayAndBack)
{
    auto& f = openControl();
    chooseRow(f.grid, "COLOUR");
    nextLine(f);
    click(f.newGroupButton);  // shows the proposed dates of a new group
    tick(f.saleBox);
    EXPECT_EQ(f.saleEnd->date(), QDate(2026, 12, 23));
    click(f.cancelGroupButton);
    priorLine(f);
    chooseRow(f.grid, "COLOUR");
    EXPECT_TRUE(f.saleBox->isChecked());
    EXPECT_EQ(f.saleStart->date(), kColourStart);
    EXPECT_EQ(f.saleEnd->date(), kColourEnd);
    // Editing it leaves the stored sale as it was.
    click(f.editGroupButton);
    EXPECT_TRUE(f.saleEnd->isVisible());
    click(f.saveGroupButton);
    EXPECT_EQ(storedGroup(1, "HAIR", "COLOUR").values["SALEEND"].toString(), "2026-12-20");
}

TEST_F(StockControlScreen, AnEmptySalesTaxFlagShowsTickedAndIsSavedAsYes)
{
    auto& f = openControl();
    struct Case {
        const char* line;
        const char* group;
        bool ticked;
    };
    for (const Case& c : {Case{"HAIR", "STYLING", true}, Case{"HAIR", "SHAMPOO", true}, Case{"SALON", "VOUCHER", false}}) {
        if (c.line == QStringLiteral("SALON"))
            click(f.lineNavigator->buttons.last);
        chooseRow(f.grid, QString::fromLatin1(c.group));
        EXPECT_EQ(f.salesTaxBox->isChecked(), c.ticked) << c.group;
    }
    click(f.lineNavigator->buttons.first);
    chooseRow(f.grid, "STYLING");
    EXPECT_EQ(storedGroup(1, "HAIR", "STYLING").values["STKSUBGRP"].toString(), "");
    click(f.editGroupButton);
    click(f.saveGroupButton);
    EXPECT_TRUE(prompts->shown.empty()) << shown().front();
    EXPECT_EQ(storedGroup(1, "HAIR", "STYLING").values["STKSUBGRP"].toString(), "YES");
}

TEST_F(StockControlScreen, ClosingStoresThePlacementUnderItsName)
{
    auto& f = openControl();
    click(f.exitButton);
    const core::IniFile settings(settingsFile());
    for (const char* key : {"Left", "Top", "Width", "Height"})
        EXPECT_TRUE(settings.value("StockControlForm", key).has_value()) << key;
}

// --- The sale's values, and the engine's words -------------------------------------------------

// Opens a new group of HAIR on sale with the percentage and the period given, and saves it.
void saveASale(TStockControlForm& f, const QString& percent, const QDate& start, const QDate& end)
{
    StockControlScreen::click(f.newGroupButton);
    StockControlScreen::typeInto(f.GroupEdit, "SALE");
    StockControlScreen::tick(f.saleBox);
    StockControlScreen::typeInto(f.PercentEdit, percent);
    f.saleStart->setDate(start);
    f.saleEnd->setDate(end);
    StockControlScreen::click(f.saveGroupButton);
}

TEST_F(StockControlScreen, ASalesPercentageOutside0To100OrAPeriodEndingFirstIsRefusedByItsField)
{
    const QDate start(2026, 12, 20), end(2026, 12, 27);
    struct Case {
        const char* name;
        QString percent;
        QDate start, end;
        std::string message, cause;
        std::function<QWidget*(TStockControlForm&)> focus;
    };
    const auto percent = [](TStockControlForm& f) -> QWidget* { return f.PercentEdit; };
    const Case cases[] = {
        {"above 100", "150", start, end, "Percent must be a percentage from 0 to 100.", "", percent},
        {"below 0", "-5", start, end, "Percent must be a percentage from 0 to 100.", "", percent},
        {"letters", "abc", start, end, "Record not saved.  Try again.", "Percent must be a number.", percent},
        {"the last day before the first", "20", end, start,
         "The last day of the sale must not be before the first day of the sale.", "",
         [](TStockControlForm& f) -> QWidget* { return f.saleEnd; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = openControl();
        const size_t before = storedGroups().size();
        prompts->shown.clear();
        saveASale(f, c.percent, c.start, c.end);
        ASSERT_EQ(prompts->shown.size(), 1u);
        EXPECT_EQ(prompts->shown[0].text, c.message);
        EXPECT_EQ(prompts->shown[0].cause, c.cause);
        EXPECT_EQ(f.focusWidget(), c.focus(f));
        // The entry goes on, to be put right or cancelled; nothing was written.
        EXPECT_TRUE(f.bAdding && f.bDetailActive && f.bTablesOpen);
        EXPECT_EQ(storedGroups().size(), before);
        prompts->shown.clear();
        typeInto(f.PercentEdit, "100");
        f.saleEnd->setDate(end);
        f.saleStart->setDate(start);
        click(f.saveGroupButton);
        EXPECT_TRUE(prompts->shown.empty());
        EXPECT_DOUBLE_EQ(storedGroup(1, "HAIR", "SALE").values["GRPPERCENT"].toDouble(), 100.0);
        click(f.exitButton);
        auto groups = engine::Table::open(dataFolder(), "STCKGRP");
        ASSERT_TRUE(groups->go(uint32_t(storedGroup(1, "HAIR", "SALE").recno)));
        groups->remove();
    }
}

TEST_F(StockControlScreen, AFailedSaveOrDeleteShowsTheEnginesWordsUnderTheScreensOwn)
{
    const std::string linesHeld = "Another workstation is using StkLine.dbf at the moment.  Try again in a moment.";
    const std::string groupsHeld = "Another workstation is using StckGrp.dbf at the moment.  Try again in a moment.";
    const std::string groupsReadOnly =
        "StckGrp.dbf: cannot open: Permission denied (the system could not read or write the file)";
    auto& f = openControl();
    const auto linesBefore = storedLines();
    {
        bt::LockHolder another(dataFolder(), "StkLine.dbf", bt::LockHolder::headerLock());
        addLineThroughTheBox(f, "BEER", "Craft beer");
    }
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].text, "Did not save line.  Try again.");
    EXPECT_EQ(prompts->shown[0].cause, linesHeld);
    EXPECT_TRUE(f.bAdding && f.bHdrActive) << "the add goes on";
    EXPECT_EQ(storedLines().size(), linesBefore.size());
    click(f.cancelButton);

    prompts->shown.clear();
    chooseRow(f.grid, "STYLING");
    click(f.editGroupButton);
    typeInto(f.GroupDescEdit, "Changed");
    {
        bt::LockHolder another(dataFolder(), "StckGrp.dbf",
                               bt::LockHolder::recordLock(dataFolder(), "STCKGRP",
                                                          uint32_t(storedGroup(1, "HAIR", "STYLING").recno)));
        click(f.saveGroupButton);
    }
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].text, "Record not saved.  Try again.");
    EXPECT_EQ(prompts->shown[0].cause, groupsHeld);
    EXPECT_TRUE(f.bEditing && f.bDetailActive && f.bTablesOpen);
    click(f.cancelGroupButton);

    // Deletes are not wrapped: the engine's words alone, in an error box; the group stays.
    prompts->shown.clear();
    addGroup(1, "HAIR", "SPARE");
    click(f.lineNavigator->buttons.next);
    click(f.lineNavigator->buttons.first);
    chooseRow(f.grid, "SPARE");
    {
        const bt::ReadOnlyFile readOnly(dataFolder() / "StckGrp.dbf");
        click(f.deleteGroupButton);
    }
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find(groupsReadOnly), std::string::npos) << prompts->shown[0].text;
    storedGroup(1, "HAIR", "SPARE");
    EXPECT_TRUE(codes(f.grid).contains("SPARE"));
}

TEST_F(StockControlScreen, AGroupAnotherWorkstationDeletedMeanwhileIsNotWrittenAgain)
{
    auto& f = openControl();
    chooseRow(f.grid, "STYLING");
    click(f.editGroupButton);
    typeInto(f.GroupDescEdit, "Changed");
    {
        auto groups = engine::Table::open(dataFolder(), "STCKGRP");
        ASSERT_TRUE(groups->go(uint32_t(storedGroup(1, "HAIR", "STYLING").recno)));
        groups->remove();
    }
    const auto before = storedGroups();
    click(f.saveGroupButton);
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].text, "Record not saved.  Try again.");
    EXPECT_EQ(prompts->shown[0].cause, "Another workstation has deleted or changed this group since it was listed.");
    const auto after = storedGroups();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].bytes, before[i].bytes) << "record " << after[i].recno;
}

}  // namespace
