// The stock group picker and the stock line picker driven through their widgets on the demo
// folder: the line shown first, an unknown line, walking the lines, sorting by a title click,
// choosing, and "New", which opens the maintenance screen and lists afresh after it closes.

#include "StockLineScreensSupport.h"

#include "core/IniFile.h"
#include "support/TableHolder.h"
#include "ui/common/ColumnTitleSorting.h"
#include "ui/common/TableNavigator.h"

#include <QCoreApplication>
#include <QFile>
#include <functional>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace brevant;
using stock::TStockControlForm;
namespace bt = brevant::test;

namespace {

using StockPickers = bt::StockLineScreensTest;

const QStringList kHairGroups = {"SHAMPOO", "COLOUR", "STYLING", "TOOLS"};

// The maintenance screen a picker's "New" opened, activated as the window system would.
template <class Picker>
TStockControlForm& openedControl(Picker& picker)
{
    auto* screen = dynamic_cast<TStockControlForm*>(picker.openedScreen());
    EXPECT_NE(screen, nullptr);
    screen->FormActivate();
    return *screen;
}

// --- The group picker -------------------------------------------------------------------------

TEST_F(StockPickers, TheGroupPickerShowsTheLineItIsGivenOrTheFirstAndNoGroupsForAnUnknownOne)
{
    struct Case {
        const char* given;
        QString code, description;
        QStringList groups;
    };
    const Case cases[] = {
        {"", "HAIR", "Hair care products", kHairGroups},
        {"NAIL", "NAIL", "Nail care products", {"POLISH", "TOOLS"}},
        {"SALON", "SALON", "Salon vouchers and charges", {"VOUCHER"}},
        {"BOGUS", "BOGUS", "Line code not found.", {}},
        {"nail", "nail", "Line code not found.", {}},    // codes match by letter case
        {"GROOM", "GROOM", "Line code not found.", {}},  // company 2's line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        auto& f = openGroupPicker(QString::fromLatin1(c.given));
        EXPECT_EQ(f.windowTitle(), "Select/View stock groups of :  " + busName(1));
        EXPECT_EQ(f.lineCodeField->text(), c.code);
        EXPECT_EQ(f.lineDescField->text(), c.description);
        EXPECT_TRUE(f.lineCodeField->isReadOnly() && f.lineDescField->isReadOnly());
        EXPECT_EQ(codes(f.grid), c.groups);
        click(f.selectButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.sCodeHolder, c.groups.isEmpty() ? QString() : c.groups.front());
    }
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(StockPickers, TheGroupPickerOfACompanyWithoutLinesShowsNothing)
{
    auto& f = openGroupPicker({}, 3);
    EXPECT_TRUE(f.lineCodeField->text().isEmpty() && f.lineDescField->text().isEmpty());
    EXPECT_EQ(f.grid->model()->rowCount(), 0);
    click(f.selectButton);
    EXPECT_TRUE(f.sCodeHolder.isEmpty());
}

TEST_F(StockPickers, TheGroupPickerWalksTheLinesAndHandsBackTheChosenGroup)
{
    auto& f = openGroupPicker("NAIL");
    const auto& b = f.lineNavigator->buttons;
    struct Step {
        QToolButton* button;
        QString line;
        QStringList groups;
    };
    for (const Step& s : {Step{b.next, "SALON", {"VOUCHER"}}, Step{b.first, "HAIR", kHairGroups},
                          Step{b.next, "NAIL", {"POLISH", "TOOLS"}}}) {
        click(s.button);
        EXPECT_EQ(f.lineCodeField->text(), s.line);
        EXPECT_EQ(codes(f.grid), s.groups);
    }
    chooseRow(f.grid, "TOOLS");
    click(f.selectButton);
    EXPECT_EQ(f.sCodeHolder, "TOOLS");

    // "Exit" hands nothing back, and the next opening starts without a result.
    auto& again = openGroupPicker();
    EXPECT_TRUE(again.sCodeHolder.isEmpty());
    click(again.exitButton);
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_TRUE(again.sCodeHolder.isEmpty());
    const core::IniFile settings(settingsFile());
    EXPECT_TRUE(settings.hasSection("StockGroupListForm"));
}

TEST_F(StockPickers, TheGroupPickersNewOpensTheMaintenanceScreenAndListsTheGroupsAfterwards)
{
    auto& f = openGroupPicker("NAIL");
    click(f.newButton);
    auto& screen = openedControl(f);
    EXPECT_EQ(screen.iCoyCode, 1);
    EXPECT_EQ(screen.windowTitle(), "Stock line maintenance for :  " + busName(1));
    click(screen.lineNavigator->buttons.next);  // NAIL
    click(screen.newGroupButton);
    typeInto(screen.GroupEdit, "GELS");
    click(screen.saveGroupButton);
    click(screen.exitButton);
    EXPECT_EQ(codes(f.grid), (QStringList{"POLISH", "TOOLS", "GELS"}));
    chooseRow(f.grid, "GELS");
    click(f.selectButton);
    EXPECT_EQ(f.sCodeHolder, "GELS");
    EXPECT_TRUE(prompts->shown.empty());
}

// --- The line picker --------------------------------------------------------------------------

TEST_F(StockPickers, TheLinePickerListsTheCompanysLinesAndSortsByATitleClick)
{
    addLine(1, "BEER", "Craft beer");
    auto& f = openLinePicker();
    EXPECT_EQ(f.windowTitle(), "View/Select Stock Lines for: " + busName(1));
    EXPECT_EQ(f.grid->model()->headerData(0, Qt::Horizontal).toString(), "Line Code");
    EXPECT_EQ(f.grid->model()->headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_TRUE(f.sSortOrder().isEmpty());
    EXPECT_EQ(codes(f.grid), (QStringList{"HAIR", "NAIL", "SALON", "BEER"}));  // as they lie

    struct Click {
        int column;
        QString sortOrder;
        QStringList lines;
    };
    const Click clicks[] = {
        {0, "DESC", {"SALON", "NAIL", "HAIR", "BEER"}},
        {0, "ASC", {"BEER", "HAIR", "NAIL", "SALON"}},
        {1, "DESC", {"SALON", "NAIL", "HAIR", "BEER"}},  // Salon..., Nail..., Hair..., Craft...
        {1, "ASC", {"BEER", "HAIR", "NAIL", "SALON"}},
    };
    for (const Click& c : clicks) {
        chooseRow(f.grid, "NAIL");
        QTest::mouseClick(f.grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(f.grid->horizontalHeader()->sectionViewportPosition(c.column) + 5, 5));
        EXPECT_EQ(f.sSortOrder(), c.sortOrder);
        EXPECT_EQ(codes(f.grid), c.lines) << c.column;
        EXPECT_EQ(f.grid->currentIndex().row(), 0);  // on the first row
    }
    chooseRow(f.grid, "HAIR");
    click(f.selectButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.sCodeHolder, "HAIR");
    // The line picker keeps no placement.
    EXPECT_FALSE(core::IniFile(settingsFile()).hasSection("StockLineForm"));
}

TEST_F(StockPickers, TheLinePickersNewOpensTheMaintenanceScreenAndListsTheNewLine)
{
    auto& f = openLinePicker();
    QTest::mouseClick(f.grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));  // DESC
    click(f.newButton);
    auto& screen = openedControl(f);
    click(screen.newButton);
    typeInto(screen.LineEdit, "ZEST");
    typeInto(screen.DescEdit, "Citrus products");
    click(screen.saveButton);
    click(screen.exitButton);
    EXPECT_EQ(codes(f.grid), (QStringList{"ZEST", "SALON", "NAIL", "HAIR"}));
    click(f.exitButton);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(f.sCodeHolder.isEmpty());
    EXPECT_TRUE(prompts->shown.empty());
}

// --- Tables another workstation keeps to itself -----------------------------------------------

TEST_F(StockPickers, APickerThatCannotReadTheLinesSaysSoInTheEnginesWordsAndCloses)
{
    bt::TableHolder another(dataFolder(), "STKLINE", bt::TableHolder::Use::Exclusive);
    struct Case {
        const char* name;
        std::function<QDialog&()> open;
    };
    // The engine says the same whether the lines are opened as a table or read by a statement.
    const std::string words = "Another workstation is using StkLine.dbf at the moment.  Try again in a moment.";
    const Case cases[] = {
        {"group picker", [this]() -> QDialog& { return openGroupPicker("NAIL"); }},
        {"line picker", [this]() -> QDialog& { return openLinePicker(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts->shown.clear();
        QDialog& f = c.open();
        ASSERT_EQ(prompts->shown.size(), 1u);
        EXPECT_EQ(prompts->shown[0].kind, "error");
        EXPECT_NE(prompts->shown[0].text.find("StkLine.dbf"), std::string::npos) << prompts->shown[0].text;
        EXPECT_NE(prompts->shown[0].text.find(words), std::string::npos) << prompts->shown[0].text;
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.isVisible());
    }
}

TEST_F(StockPickers, TheMaintenanceScreenThatCannotOpenSaysSoOverThePickerWithTheEnginesWords)
{
    const std::string held = "Another workstation is using StckGrp.dbf at the moment.  Try again in a moment.";
    auto& f = openLinePicker();
    {
        bt::TableHolder another(dataFolder(), "STCKGRP", bt::TableHolder::Use::Exclusive);
        click(f.newButton);
        auto* screen = dynamic_cast<TStockControlForm*>(f.openedScreen());
        ASSERT_NE(screen, nullptr);
        screen->FormActivate();
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "Could not open stock line maintenance.  There's a problem!"}));
    EXPECT_EQ(prompts->shown.back().cause, held);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.openedScreen(), nullptr) << "closed and freed";
    EXPECT_TRUE(f.isVisible());
    // The picker goes on: its lines as they were, and a line to pick.
    EXPECT_EQ(codes(f.grid), (QStringList{"HAIR", "NAIL", "SALON"}));
    chooseRow(f.grid, "SALON");
    click(f.selectButton);
    EXPECT_EQ(f.picked(), std::optional<QString>("SALON"));
}

}  // namespace
