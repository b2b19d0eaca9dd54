#include "JobListScreenSupport.h"

#include "core/IniFile.h"
#include "jobs/screens/JobListColumns.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ScreenColours.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

namespace brevant::test {
namespace {

namespace jobList = jobs::jobList;

const std::vector<QString> kCompanyOneJobs = {"SMITH-1", "SMITH-2", "JONES-1", "NGATA-1", "OBRIEN-1"};

TEST_F(JobListTest, OpenedForACustomerListsItsJobsAndSelectHandsBackTheCurrentJobCode)
{
    open(1, "SMITH-1");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Jobs list for a selected customer."));
    EXPECT_EQ(jobCodes(), (std::vector<QString>{"SMITH-1", "SMITH-2"}));
    EXPECT_EQ(form->grid->currentIndex().row(), 0);
    EXPECT_EQ(selectEnabledByRow(), (std::vector<bool>{true, true}));

    form->navigator->firstButton->click();
    form->navigator->nextButton->click();
    QTest::mouseClick(form->selectButton, Qt::LeftButton);
    EXPECT_EQ(form->sCliJobNo, QStringLiteral("SMITH-2"));
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts->shown.empty());
    // Closing keeps the placement under the screen's own section.
    EXPECT_TRUE(core::IniFile(settingsFile()).value("ListJobsForm", "Width").has_value());
}

TEST_F(JobListTest, WithoutAKeyEachCompanyListsAllItsOwnJobsAndAnyMayBePicked)
{
    struct Case {
        int company;
        std::vector<QString> jobs;
    };
    for (const Case& c : {Case{1, kCompanyOneJobs}, Case{2, {"BAKER-1"}}, Case{7, {}}}) {
        SCOPED_TRACE(c.company);
        open(c.company, "");
        EXPECT_EQ(form->windowTitle(), QStringLiteral("List of all jobs."));
        EXPECT_EQ(jobCodes(), c.jobs);
        EXPECT_EQ(selectEnabledByRow(), std::vector<bool>(c.jobs.size(), true));
        if (c.jobs.empty()) {
            EXPECT_FALSE(form->selectButton->isEnabled());
        }
    }
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(JobListTest, ShowsTheJobsColumnsWithTheDatesRightAligned)
{
    open(1, "SMITH-1");
    const auto* model = form->grid->model();
    std::vector<QString> titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles.push_back(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(titles,
              (std::vector<QString>{"Name", "Job Card", "Bar code", "Description", "Date opened", "Planned finish"}));
    EXPECT_EQ(column(jobList::Name)[1], QStringLiteral("Anne M Smith"));
    EXPECT_EQ(column(jobList::BarCode)[1].size(), 13);
    EXPECT_EQ(column(jobList::Description)[1], QStringLiteral("Colour correction after home dye, two visits"));
    // SMITH-2 was planned from five days ago for 14 days.
    const QLocale locale;
    EXPECT_EQ(column(jobList::DateOpened)[1], locale.toString(kJobsToday.addDays(-5), QLocale::ShortFormat));
    EXPECT_EQ(column(jobList::PlannedFinish)[1], locale.toString(kJobsToday.addDays(9), QLocale::ShortFormat));
    for (int c : {jobList::DateOpened, jobList::PlannedFinish}) {
        EXPECT_TRUE(model->index(0, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        EXPECT_TRUE(model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    }
}

TEST_F(JobListTest, CarriesTheSearchBoxesLegendAndButtonsOnMoccasin)
{
    open(1, "SMITH-1");
    EXPECT_EQ(form->palette().color(QPalette::Window), ui::kMoccasin);
    std::vector<QString> captions;
    for (QLineEdit* box : {form->customerCodeBox, form->lastNameBox, form->barCodeBox}) {
        const auto labels = form->findChildren<QLabel*>();
        const auto caption = std::find_if(labels.begin(), labels.end(), [box](QLabel* l) { return l->buddy() == box; });
        captions.push_back(caption == labels.end() ? QString() : (*caption)->text());
    }
    EXPECT_EQ(captions, (std::vector<QString>{"Search Customer Code", "Search Last Name", "Search bar code :"}));
    EXPECT_EQ(form->closedLegend->text(), QStringLiteral("Job card is closed"));
    EXPECT_EQ(form->closedLegend->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(form->exitButton->text(), QStringLiteral("Exit"));
    EXPECT_EQ(form->selectButton->text(), QStringLiteral("Select"));
    EXPECT_EQ(form->newJobButton->text(), QStringLiteral("New Job"));
    EXPECT_TRUE(form->exitButton->isDefault());
    EXPECT_EQ(form->grid->selectionBehavior(), QAbstractItemView::SelectRows);

    // The disabled "New Job" does nothing.
    QTest::mouseClick(form->newJobButton, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(JobListTest, TheNameBoxesStartWithOneBlankThatSearchesNothing)
{
    jobs::TListJobsForm list(dataFolderText(), settingsFile());
    EXPECT_EQ(list.customerCodeBox->text(), QStringLiteral(" "));
    EXPECT_EQ(list.lastNameBox->text(), QStringLiteral(" "));
    EXPECT_EQ(list.barCodeBox->text(), QString());

    open(1, "");
    EXPECT_EQ(form->lastNameBox->text(), QStringLiteral(" "));  // opening enters no box
    // A blank typed after the starting one still trims to nothing: the default list.
    form->lastNameBox->setText(QStringLiteral("  "));
    EXPECT_EQ(jobCodes(), kCompanyOneJobs);
}

TEST_F(JobListTest, DescriptionAndJobCardShareTheSpareWidth)
{
    open(1, "");
    QTableView& grid = *form->grid;
    std::vector<int> before;
    for (int c = 0; c < 6; ++c)
        before.push_back(grid.columnWidth(c));
    form->resize(form->width() + 300, form->height());
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(jobList::Name), before[jobList::Name]);
    EXPECT_EQ(grid.columnWidth(jobList::BarCode), before[jobList::BarCode]);
    EXPECT_EQ(grid.columnWidth(jobList::DateOpened), before[jobList::DateOpened]);
    EXPECT_GT(grid.columnWidth(jobList::JobCard), before[jobList::JobCard]);
    EXPECT_GT(grid.columnWidth(jobList::Description), before[jobList::Description]);
    EXPECT_GE(grid.columnWidth(jobList::Description), 250);
    EXPECT_GE(grid.columnWidth(jobList::JobCard), 100);
}

TEST_F(JobListTest, ExitAndReturnInASearchBoxLeaveWithoutAJob)
{
    for (const bool byReturn : {false, true}) {
        SCOPED_TRACE(byReturn ? "Return" : "Exit");
        open(1, "SMITH-1");
        form->navigator->lastButton->click();
        if (byReturn) {
            form->barCodeBox->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form->barCodeBox, Qt::Key_Return);
        } else {
            QTest::mouseClick(form->exitButton, Qt::LeftButton);
        }
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_TRUE(form->sCliJobNo.isEmpty());
    }
}

TEST_F(JobListTest, TheOpenerCanKeepSelectDisabledOnEveryRow)
{
    open(1, "", false);
    EXPECT_EQ(selectEnabledByRow(), std::vector<bool>(kCompanyOneJobs.size(), false));
    typeInto(form->customerCodeBox, "smith");
    EXPECT_EQ(selectEnabledByRow(), (std::vector<bool>{false, false}));
    QTest::mouseClick(form->selectButton, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->sCliJobNo.isEmpty());
}

TEST_F(JobListTest, ClosedJobsAreRedSelectedOrNotOpenJobsBlueWhenSelected)
{
    open(1, "SMITH-1");  // SMITH-1 closed, SMITH-2 open
    const ui::QueryListModel& list = form->jobs();
    struct Case {
        int row;
        bool selected;
        QColor background;
        QColor text;
    };
    const Case cases[] = {
        {0, false, QColor(Qt::red), Qt::black},
        {0, true, QColor(Qt::red), Qt::black},
        {1, false, QColor(), QColor(Qt::black)},
        {1, true, ui::kBlue, ui::windowColour()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.selected ? " selected" : ""));
        for (int column = 0; column < list.columnCount(); ++column) {
            const auto colours = list.columnColours(list.index(c.row, column), c.selected);
            ASSERT_TRUE(colours.has_value());
            EXPECT_EQ(colours->background, c.background);
            EXPECT_EQ(colours->text, c.text);
        }
    }

    // As painted: the closed job selected is red, the open one beside it the grid's colour.
    QTableView& grid = *form->grid;
    auto background = [&grid](int row) {
        const QImage image = grid.viewport()->grab().toImage();
        const QRect cell = grid.visualRect(grid.model()->index(row, jobList::JobCard));
        return image.pixelColor(cell.right() - 3, cell.center().y());
    };
    EXPECT_EQ(background(0), QColor(Qt::red));
    EXPECT_EQ(background(1), grid.palette().color(QPalette::Base));
    moveToRow(1);
    EXPECT_EQ(background(0), QColor(Qt::red));
    EXPECT_EQ(background(1), ui::kBlue);
}

TEST_F(JobListTest, AMissingJobTableIsReportedAndTheListCloses)
{
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        if (QString::fromStdString(entry.path().filename().string()).startsWith("cliJobs.", Qt::CaseInsensitive))
            std::filesystem::remove(entry.path());
    open(1, "SMITH-1");
    QTest::qWait(50);
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.front().kind, "error");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(form->sCliJobNo.isEmpty());
}

}  // namespace
}  // namespace brevant::test
