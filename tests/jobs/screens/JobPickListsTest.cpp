// The work type and employee pick lists, driven through their real widgets.

#include "JobListScreenSupport.h"

#include "core/IniFile.h"
#include "data/JobTables.h"
#include "data/StaffTables.h"
#include "engine/Table.h"
#include "jobs/screens/TEmpListForm.h"
#include "jobs/screens/TWorkTypeForm.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ScreenColours.h"

#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace brevant::test {
namespace {

using PickList = ui::PickList;

struct Screen {
    const char* name;
    std::function<std::unique_ptr<PickList>(const QString& folder, const QString& settings)> make;
    const char* table;
    const char* codeColumn;
    const char* placementSection;
};

const Screen kWorkTypes{"work types",
                        [](const QString& f, const QString& s) { return std::make_unique<jobs::TWorkTypeForm>(f, s); },
                        data::jobtype::kTable, data::jobtype::TYPECODE, "WorkTypeForm"};
const Screen kEmployees{"employees",
                        [](const QString& f, const QString& s) { return std::make_unique<jobs::TEmpListForm>(f, s); },
                        data::timcode::kTable, data::timcode::EMPCODE, "EmpListForm"};

class JobPickListTest : public JobListsTest {
protected:
    ~JobPickListTest() override
    {
        if (form)
            form->reject();
    }

    PickList& open(const Screen& screen, int company)
    {
        if (form)
            form->reject();
        form = screen.make(dataFolderText(), settingsFile());
        form->iCoyCode = company;
        showActive(*form);
        form->FormActivate();
        return *form;
    }

    std::vector<QString> column(int c) const
    {
        std::vector<QString> texts;
        for (int row = 0; row < form->rows().rowCount(); ++row)
            texts.push_back(form->rows().index(row, c).data().toString());
        return texts;
    }
    std::vector<QString> codes() const { return column(0); }

    // Deletes the rows of `table` whose `column` holds `code`.
    void deleteRows(const char* table, const char* column, const char* code)
    {
        auto t = engine::Table::open(dataFolder(), table);
        for (bool more = t->first(); more; more = t->next())
            if (t->value(column).asString() == code || QString::fromStdString(t->value(column).asString()).trimmed() == code)
                t->remove();
    }

    std::unique_ptr<PickList> form;
};

TEST_F(JobPickListTest, EachListsOnlyItsCompanysRowsInFileOrderUnderItsCaption)
{
    struct Case {
        const Screen& screen;
        int company;
        std::vector<QString> codes;
        QString caption;
        std::vector<QString> titles;
        std::vector<QString> buttons;  // select, exit
    };
    const QString employeesFor = QStringLiteral("List/select employees and vehicles for :");
    const Case cases[] = {
        {kWorkTypes, 1, {"WEDDING", "COLOUR", "REPAIR", "TRAINING"}, "View/Select Work Types",
         {"Code", "Description"}, {"Select", "Exit"}},
        {kWorkTypes, 2, {"GROOM"}, "View/Select Work Types", {"Code", "Description"}, {"Select", "Exit"}},
        {kEmployees, 1, {"100", "101", "102"}, employeesFor + "Harbourside Hair & Beauty", {"Code", "Name"},
         {"&Select", "E&xit"}},
        {kEmployees, 2, {"100"}, employeesFor + "Hilltop Barbers", {"Code", "Name"}, {"&Select", "E&xit"}},
        {kEmployees, 7, {}, employeesFor, {"Code", "Name"}, {"&Select", "E&xit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.name << ", company " << c.company);
        open(c.screen, c.company);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(form->selectButton->text(), c.buttons[0]);
        EXPECT_EQ(form->exitButton->text(), c.buttons[1]);
        std::vector<QString> titles;
        for (int col = 0; col < form->rows().columnCount(); ++col)
            titles.push_back(form->rows().headerData(col, Qt::Horizontal, Qt::DisplayRole).toString());
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(form->grid->selectionBehavior(), QAbstractItemView::SelectRows);
    }
    open(kWorkTypes, 1);
    EXPECT_EQ(column(1).front(), QStringLiteral("Wedding and party styling"));
    open(kEmployees, 1);
    EXPECT_EQ(column(1).front(), QStringLiteral("Aroha Wiremu"));
    EXPECT_EQ(form->palette().color(QPalette::Window), ui::kMoccasin);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(JobPickListTest, SelectHandsBackTheCurrentCodeAndExitNothing)
{
    struct Case {
        const Screen& screen;
        QString secondCode;
    };
    for (const Case& c : {Case{kWorkTypes, "COLOUR"}, Case{kEmployees, "101"}}) {
        SCOPED_TRACE(c.screen.name);
        open(c.screen, 1);
        form->navigator->nextButton->click();
        QTest::mouseClick(form->selectButton, Qt::LeftButton);
        EXPECT_TRUE(form->bSelected);
        EXPECT_EQ(form->CodeHolder, c.secondCode);
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(core::IniFile(settingsFile()).value(c.screen.placementSection, "Width").has_value());

        // Shown again, the list starts afresh: nothing chosen.
        showActive(*form);
        form->FormActivate();
        EXPECT_FALSE(form->bSelected);
        EXPECT_TRUE(form->CodeHolder.isEmpty());

        form->navigator->lastButton->click();
        QTest::mouseClick(form->exitButton, Qt::LeftButton);
        EXPECT_FALSE(form->bSelected);
        EXPECT_TRUE(form->CodeHolder.isEmpty());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(JobPickListTest, ReturnPicksButADisabledSelectButtonCannotBePressed)
{
    for (const Screen* screen : {&kWorkTypes, &kEmployees}) {
        SCOPED_TRACE(screen->name);
        open(*screen, 1);
        form->selectButton->setEnabled(false);  // as the job screen while browsing
        QTest::mouseClick(form->selectButton, Qt::LeftButton);
        form->grid->setFocus();
        QTest::keyClick(form->grid, Qt::Key_Return);
        QTest::keyClick(form->grid, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->bSelected);

        form->selectButton->setEnabled(true);
        QTest::keyClick(form->grid, Qt::Key_Return);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(form->bSelected);
        EXPECT_FALSE(form->CodeHolder.isEmpty());
    }
}

TEST_F(JobPickListTest, EachActivationReadsTheRowsAfreshWithoutDeletedOnes)
{
    open(kWorkTypes, 1);
    deleteRows(data::jobtype::kTable, data::jobtype::TYPECODE, "REPAIR");
    deleteRows(data::timcode::kTable, data::timcode::EMPCODE, "101");
    EXPECT_EQ(codes().size(), 4u);  // until the next activation
    form->FormActivate();
    EXPECT_EQ(codes(), (std::vector<QString>{"WEDDING", "COLOUR", "TRAINING"}));
    open(kEmployees, 1);
    EXPECT_EQ(codes(), (std::vector<QString>{"100", "102"}));
}

TEST_F(JobPickListTest, WorkTypesAreSkyBlueOnOddRecordNumbersEmployeesOnTheGridColour)
{
    // Record 2 (COLOUR) gone: the rows are records 1, 3 and 4.
    deleteRows(data::jobtype::kTable, data::jobtype::TYPECODE, "COLOUR");
    struct Case {
        const Screen& screen;
        int row;
        bool selected;
        QColor background;
        QColor text;
    };
    const Case cases[] = {
        {kWorkTypes, 0, false, ui::kSkyBlue, Qt::black},
        {kWorkTypes, 1, false, ui::kSkyBlue, Qt::black},  // record 3
        {kWorkTypes, 2, false, ui::windowColour(), Qt::black},
        {kWorkTypes, 1, true, ui::kBlue, ui::windowColour()},
        {kEmployees, 0, false, QColor(), Qt::black},
        {kEmployees, 1, true, ui::kBlue, ui::windowColour()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.name << " row " << c.row << (c.selected ? " selected" : ""));
        open(c.screen, 1);
        for (int column = 0; column < form->rows().columnCount(); ++column) {
            const QModelIndex cell = form->rows().index(c.row, column);
            const ui::CellColours colours =
                form->rows().columnColours(cell, c.selected).value_or(ui::standardCellColours(cell, c.selected));
            EXPECT_EQ(colours.background, c.background);
            EXPECT_EQ(colours.text, c.text);
        }
    }

    // As painted, the current row blue (read in the description, away from the current cell's
    // focus frame).
    open(kWorkTypes, 1);
    QTableView& grid = *form->grid;
    auto background = [&grid](int row) {
        const QImage image = grid.viewport()->grab().toImage();
        const QRect cell = grid.visualRect(grid.model()->index(row, 1));
        return image.pixelColor(cell.right() - 3, cell.center().y());
    };
    EXPECT_EQ(background(0), ui::kBlue);
    EXPECT_EQ(background(1), ui::kSkyBlue);
    EXPECT_EQ(background(2), ui::windowColour());
}

}  // namespace
}  // namespace brevant::test
