// The one picker over a real table: it lists its statement's rows; "Select", a double click and
// Enter in the grid (or in a view of its own shown in place of the grid) pick the current row,
// only while "Select" is enabled; Escape leaves without a
// pick unless the picker is left only through its buttons; each opening clears the pick; an empty
// list hands back nothing or an empty code as the picker says; a search box lists the rows
// holding its text; a list that cannot be read is reported and the picker closes.

#include "data/DemoFolder.h"
#include "data/ServiceTables.h"
#include "support/PromptRecorder.h"
#include "support/ScreenDriving.h"
#include "support/TempFolder.h"
#include "ui/common/PickList.h"
#include "ui/common/QueryListModel.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace brevant;
namespace bt = brevant::test;

namespace {

ui::PickList::Setup services()
{
    return {.placementSection = QStringLiteral("TestPicker"),
            .listName = QStringLiteral("Services"),
            .columns = {{.title = QStringLiteral("Code"), .resultColumn = data::vrservice::SERVCODE}},
            .statement = "SELECT SERVCODE FROM VRSERVICE WHERE COYCODE =:iCoyCode AND SERVTYPE ='POS'",
            .codeOf = ui::trimmedCode(data::vrservice::SERVCODE),
            .caption = [](engine::SqlDatabase&, int company) { return QStringLiteral("Company %1").arg(company); }};
}

class PickListTest : public ::testing::Test {
protected:
    PickListTest() { data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16}); }
    ~PickListTest() override
    {
        if (picker)
            picker->reject();
    }

    ui::PickList& open(ui::PickList::Setup setup, int company = 1)
    {
        picker = std::make_unique<ui::PickList>(QString::fromStdString((folder / "data").string()),
                                                QString::fromStdString((folder / "x.ini").string()), std::move(setup));
        picker->iCoyCode = company;
        bt::showActive(*picker);
        picker->FormActivate();
        return *picker;
    }
    std::vector<QString> codes() const { return bt::gridColumnTexts(*picker->grid, 0); }
    void chooseRow(int row) { picker->grid->setCurrentIndex(picker->grid->model()->index(row, 0)); }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<ui::PickList> picker;
};

}  // namespace

TEST_F(PickListTest, ListsItsRowsUnderItsCaption)
{
    auto& p = open(services());
    EXPECT_EQ(codes(), (std::vector<QString>{"CUT", "COLOUR", "WASH", "PERM", "NAILS"}));
    EXPECT_EQ(p.windowTitle(), "Company 1");
    EXPECT_EQ(p.selectButton->text(), "Select");
    EXPECT_EQ(p.exitButton->text(), "Exit");
    EXPECT_EQ(p.grid->currentIndex().row(), 0);
    EXPECT_FALSE(p.picked());
    open(services(), 2);
    EXPECT_EQ(codes(), (std::vector<QString>{"CUT", "SHAVE"}));
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(PickListTest, EachWayOfPickingPicksTheCurrentRowWhileSelectIsEnabled)
{
    // The rows in the grid, or in a view of the picker's own shown in place of it.
    auto rowsOf = [](ui::PickList& p) -> QAbstractItemView* { return p.rowsView ? p.rowsView : p.grid; };
    struct Way {
        const char* name;
        std::function<void(QAbstractItemView*, ui::PickList&)> pick;
    };
    const Way ways[] = {
        {"Select", [](QAbstractItemView*, ui::PickList& p) { QTest::mouseClick(p.selectButton, Qt::LeftButton); }},
        {"a double click",
         [](QAbstractItemView* rows, ui::PickList&) {
             // As the window system sends one: a click, then the second press.
             const QPoint row = rows->visualRect(rows->currentIndex()).center();
             QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, row);
             QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, row);
         }},
        {"Return", [](QAbstractItemView* rows, ui::PickList&) { QTest::keyClick(rows, Qt::Key_Return); }},
        {"Enter", [](QAbstractItemView* rows, ui::PickList&) { QTest::keyClick(rows, Qt::Key_Enter, Qt::KeypadModifier); }},
    };
    for (const bool ownView : {false, true}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (ownView ? ", in a view of its own" : ", in the grid"));
            auto setup = services();
            if (ownView)
                setup.makeRowsView = [](QWidget* parent) { return new QListView(parent); };
            auto& p = open(std::move(setup));
            QAbstractItemView* rows = rowsOf(p);
            EXPECT_TRUE(rows->isVisible());
            EXPECT_EQ(p.grid->isVisible(), !ownView);
            chooseRow(3);
            EXPECT_EQ(rows->currentIndex().row(), 3) << "one current row";
            rows->setFocus();
            p.selectButton->setEnabled(false);  // an opener that only shows the list
            way.pick(rows, p);
            EXPECT_TRUE(p.isVisible());
            EXPECT_FALSE(p.picked());
            p.selectButton->setEnabled(true);
            way.pick(rows, p);
            EXPECT_FALSE(p.isVisible());
            EXPECT_EQ(p.result(), QDialog::Accepted);
            EXPECT_EQ(p.picked(), std::optional<QString>("PERM"));
            EXPECT_TRUE(p.bSelected);
            EXPECT_EQ(p.CodeHolder, "PERM");
        }
    }
}

TEST_F(PickListTest, ExitAndEscapeLeaveWithoutAPickAndEachOpeningClearsIt)
{
    auto& p = open(services());
    QTest::mouseClick(p.selectButton, Qt::LeftButton);
    EXPECT_EQ(p.picked(), std::optional<QString>("CUT"));
    bt::showActive(p);
    p.FormActivate();
    EXPECT_FALSE(p.picked()) << "shown again, nothing picked";
    QTest::mouseClick(p.exitButton, Qt::LeftButton);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.result(), QDialog::Rejected);
    EXPECT_FALSE(p.picked());

    auto& q = open(services());
    QTest::keyClick(q.grid, Qt::Key_Escape);
    EXPECT_FALSE(q.isVisible());
    EXPECT_FALSE(q.picked());

    auto setup = services();
    setup.escapeLeaves = false;
    auto& r = open(std::move(setup));
    QTest::keyClick(r.grid, Qt::Key_Escape);
    QTest::keyClick(&r, Qt::Key_Escape);
    EXPECT_TRUE(r.isVisible()) << "left only through its buttons";
}

TEST_F(PickListTest, AnEmptyListHandsBackNothingOrAnEmptyCodeAsThePickerSays)
{
    for (const bool picksNothing : {false, true}) {
        SCOPED_TRACE(picksNothing);
        auto setup = services();
        setup.selectOnEmptyPicksNothing = picksNothing;
        auto& p = open(std::move(setup), 7);
        EXPECT_TRUE(codes().empty());
        QTest::mouseClick(p.selectButton, Qt::LeftButton);
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.result(), picksNothing ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(p.picked(), picksNothing ? std::optional<QString>("") : std::nullopt);
    }
}

TEST_F(PickListTest, TheSearchBoxListsTheRowsHoldingItsTextAndReturnThereDoesNotPick)
{
    auto setup = services();
    setup.search = ui::PickList::Search{
        QStringLiteral("Search code :"),
        "SELECT SERVCODE FROM VRSERVICE WHERE COYCODE =:iCoyCode AND SERVTYPE ='POS' "
        "AND UPPER(SERVCODE) LIKE '%' || UPPER(:sSearch) || '%'",
        30};
    auto& p = open(std::move(setup));
    ASSERT_NE(p.searchBox, nullptr);
    EXPECT_EQ(p.searchBox->maxLength(), 30);
    bt::typeInto(p.searchBox, "co");
    EXPECT_EQ(codes(), (std::vector<QString>{"COLOUR"}));
    QTest::keyClick(p.searchBox, Qt::Key_Return);
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(p.picked());
    bt::typeInto(p.searchBox, "o'");
    EXPECT_TRUE(codes().empty()) << "the text goes in as a parameter";
    EXPECT_TRUE(prompts->shown.empty());
    p.searchBox->clear();
    EXPECT_EQ(codes().size(), 5u);
}

TEST_F(PickListTest, AListThatCannotBeReadIsReportedAndThePickerCloses)
{
    std::filesystem::remove(folder / "data" / data::vrservice::kFile);
    auto& p = open(services());
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("VRSERVICE"), std::string::npos) << prompts->shown[0].text;
    QTest::qWait(0);
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.picked());
}

TEST_F(PickListTest, APickerWithItsOwnStepsListsWhenItSaysAndKeepsNoPlacementWithoutASection)
{
    int openings = 0, closings = 0;
    auto setup = services();
    setup.placementSection.clear();
    setup.listAtEachActivation = false;
    setup.open = [&] {
        ++openings;  // lists nothing yet: the picker lists when it has chosen what to list
    };
    setup.close = [&] { ++closings; };
    auto& p = open(std::move(setup));
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(codes().empty());
    p.listRows();
    EXPECT_EQ(codes().size(), 5u);
    QTest::mouseClick(p.exitButton, Qt::LeftButton);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "x.ini")) << "no placement kept";
}
