// The job sheet screen driven through its widgets on the demo folder. Company 1's customers in
// their order: SMITH (jobs SMITH-1, SMITH-2), JONES (JONES-1), NGATA, OBRIEN, MULLER (no jobs),
// CHEN (closed); company 2 has BAKER (BAKER-1) and COOPER.

#include "jobs/screens/TJobSheetForm.h"

#include "JobListScreenSupport.h"
#include "customers/model/CustomerScreenRequests.h"
#include "customers/screens/TClientListForm.h"
#include "jobs/screens/TQELJobsForm.h"
#include "reports/PrinterList.h"
#include "reports/ReportPreviewWindow.h"
#include "support/Doors.h"
#include "support/PdfPages.h"
#include "support/PrintQueue.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/TableNavigator.h"
#include "ui/common/WindowLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

const std::string kAlreadyActive = "The preview is already active.  Reselect it.";
const std::string kNoCustomers = "No customers created.  Select the list to create one.";

class JobSheetScreenTest : public JobListsTest {
protected:
    ~JobSheetScreenTest() override
    {
        if (form)
            form->reject();
        form.reset();
    }

    jobs::TJobSheetForm& open(int company, const QString& cliCode = {})
    {
        form = std::make_unique<jobs::TJobSheetForm>(dataFolderText(), settingsFile());
        form->iCoyCode = company;
        form->sCliCode = cliCode;
        showActive(*form);
        form->FormActivate();
        return *form;
    }

    std::vector<QString> jobCodes() const
    {
        std::vector<QString> codes;
        for (int row = 0; row < form->jobs().size(); ++row)
            codes.push_back(form->jobs().text(row, "JOBNO"));
        return codes;
    }

    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;
        for (const auto& p : prompts->shown)
            texts.push_back(p.kind == "beep" ? "beep" : p.text);
        return texts;
    }

    std::unique_ptr<jobs::TJobSheetForm> form;
};

TEST_F(JobSheetScreenTest, WithoutACustomerItStartsBlankOnTheCompanysFirstCustomer)
{
    auto& f = open(1);
    EXPECT_TRUE(f.blankType->isChecked());
    EXPECT_FALSE(f.customerGroup->isVisible());
    EXPECT_EQ(f.customerCode->text(), "SMITH");
    EXPECT_EQ(f.customerName->text(), "Anne M Smith");
    EXPECT_TRUE(f.jobGrid->isVisible());
    EXPECT_EQ(jobCodes(), (std::vector<QString>{"SMITH-1", "SMITH-2"}));
    EXPECT_TRUE(f.bHasProj);
    EXPECT_EQ(f.jobGrid->model()->headerData(0, Qt::Horizontal).toString(), "Job card");
    EXPECT_EQ(f.jobGrid->model()->headerData(4, Qt::Horizontal).toString(), "Standard service");
    EXPECT_EQ(f.jobGrid->model()->index(1, 1).data().toString(), "Colour correction after home dye, two visits");

    // A blank sheet names no customer and no job, whatever the grid shows.
    const jobs::JobSheetInput input = f.reportInput();
    EXPECT_EQ(input.iCoyCode, 1);
    EXPECT_TRUE(input.sCliCode.isEmpty());
    EXPECT_TRUE(input.sJobNo.isEmpty());
    EXPECT_FALSE(input.bIncNotes);
    EXPECT_EQ(input.iPrinter, reports::currentPrinterIndex());

    // "Customer" shows the customer group.
    f.customerType->click();
    EXPECT_TRUE(f.customerGroup->isVisible());
    f.blankType->click();
    EXPECT_FALSE(f.customerGroup->isVisible());
    EXPECT_TRUE(shown().empty());
}

TEST_F(JobSheetScreenTest, WithACustomerItStartsOnItAndHandsTheSelectedJobToTheReport)
{
    auto& f = open(1, "SMITH");
    EXPECT_TRUE(f.customerType->isChecked());
    EXPECT_TRUE(f.customerGroup->isVisible());
    EXPECT_EQ(f.customerCode->text(), "SMITH");
    EXPECT_EQ(f.jobGrid->currentIndex().row(), 0);
    EXPECT_EQ(f.reportInput().sCliCode, "SMITH");
    EXPECT_EQ(f.reportInput().sJobNo, "SMITH-1");

    f.jobGrid->setCurrentIndex(f.jobGrid->model()->index(1, 0));
    f.includeNotes->click();
    const jobs::JobSheetInput input = f.reportInput();
    EXPECT_EQ(input.sCliCode, "SMITH");
    EXPECT_EQ(input.sJobNo, "SMITH-2");
    EXPECT_TRUE(input.bIncNotes);
    EXPECT_TRUE(shown().empty());
}

TEST_F(JobSheetScreenTest, CodeFieldShowsTheCustomerAndItsJobsOrSaysWhyNot)
{
    struct Case {
        QString typed;
        QString name;
        bool gridShown;
        std::vector<QString> jobs;
    };
    const Case cases[] = {
        {"JONES", "Peter  Jones", true, {"JONES-1"}},
        {"CHEN", "Li  Chen is closed.", true, {}},
        {"MULLER", "J\u00fcrgen  M\u00fcller", true, {}},
        // Not a customer: the jobs of the customer shown before go from the grid.
        {"NOBODY", "Could not find that customer.", false, {}},
        {"BAKER", "Could not find that customer.", false, {}},  // company 2's
        {"", "", false, {}},                                     // emptied: the name goes
    };
    auto& f = open(1, "SMITH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        f.customerCode->setText("SMITH");
        typeInto(f.customerCode, c.typed);
        EXPECT_EQ(f.customerName->text(), c.name);
        if (c.typed.isEmpty())
            continue;
        EXPECT_EQ(f.jobGrid->isVisible(), c.gridShown);
        EXPECT_EQ(jobCodes(), c.jobs);
        EXPECT_EQ(f.bHasProj, !c.jobs.empty());
        EXPECT_EQ(f.reportInput().sJobNo, c.jobs.empty() ? QString() : c.jobs.front());
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(JobSheetScreenTest, CompanyWithoutCustomersBeepsAndSaysSoForAGivenCode)
{
    auto& f = open(3, "SMITH");
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNoCustomers}));
    EXPECT_FALSE(f.jobGrid->isVisible());
    EXPECT_FALSE(f.bHasProj);
    EXPECT_TRUE(f.reportInput().sJobNo.isEmpty());

    // Started blank, the field stays empty and nothing is said.
    prompts->shown.clear();
    form.reset();
    auto& blank = open(3);
    EXPECT_TRUE(blank.customerCode->text().isEmpty());
    EXPECT_TRUE(shown().empty());
}

TEST_F(JobSheetScreenTest, NavigatorAndPickerPutTheirCustomerIntoTheCodeField)
{
    auto& f = open(2, "BAKER");
    EXPECT_EQ(jobCodes(), std::vector<QString>{"BAKER-1"});
    EXPECT_FALSE(f.customerNavigator->buttons.prior->isEnabled());
    f.customerNavigator->buttons.next->click();
    EXPECT_EQ(f.customerCode->text(), "COOPER");
    EXPECT_EQ(f.customerName->text(), "Cooper Building Ltd");
    EXPECT_TRUE(jobCodes().empty());
    EXPECT_FALSE(f.customerNavigator->buttons.next->isEnabled());
    f.customerNavigator->buttons.first->click();
    EXPECT_EQ(f.customerCode->text(), "BAKER");
    EXPECT_EQ(jobCodes(), std::vector<QString>{"BAKER-1"});

    f.customerPicker->click();
    auto* list = dynamic_cast<customers::TClientListForm*>(f.openedScreen());
    ASSERT_NE(list, nullptr);
    list->FormActivate();
    EXPECT_EQ(list->iCoyCode, 2);
    list->lastNameBox->setText("Cooper");
    list->SelectButtonClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.customerCode->text(), "COOPER");
    EXPECT_EQ(f.customerName->text(), "Cooper Building Ltd");
    EXPECT_TRUE(shown().empty());
}

TEST_F(JobSheetScreenTest, TheCustomerPickerIsOffWhileTheCustomersDoorIsShut)
{
    {
        const ShutDoor<customers::CustomerPick> shut;
        auto& f = open(1);
        EXPECT_FALSE(f.customerPicker->isEnabled());
        f.reject();
    }
    EXPECT_TRUE(open(1).customerPicker->isEnabled());
}

TEST_F(JobSheetScreenTest, PreviewShowsTheSheetInAWindowCaptionedJobSheet)
{
    auto& f = open(1, "SMITH");
    f.previewButton->click();
    auto* window = qobject_cast<reports::ReportPreviewWindow*>(ui::GetHandle("Job sheet"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pages()->pageCount(), 1);
    window->close();
    EXPECT_EQ(ui::GetHandle("Job sheet"), nullptr);
    EXPECT_TRUE(shown().empty());
}

TEST_F(JobSheetScreenTest, PrintPrintsTheSelectedJobsSheetOnTheCurrentPrinter)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0)
        return;
    // A job of its own, so that its sheet is told from others in the queue's output.
    const QString jobNo = "T" + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
    addJob({1, "SMITH", jobNo, "4006381333931", "Queue check sheet"});
    reports::setCurrentPrinterIndex(queue);
    auto& f = open(1, "SMITH");
    int row = -1;
    for (int r = 0; r < f.jobs().size(); ++r)
        if (f.jobs().text(r, "JOBNO").trimmed() == jobNo)
            row = r;
    ASSERT_GE(row, 0);
    f.jobGrid->setCurrentIndex(f.jobGrid->model()->index(row, 0));
    f.printButton->click();
    const std::filesystem::path output = waitForQueueOutput([&jobNo](const std::filesystem::path& file) {
        return pdfText(file.string()).find(jobNo.toStdString()) != std::string::npos;
    });
    reports::setCurrentPrinterIndex(-1);
    ASSERT_FALSE(output.empty()) << "no sheet of " << jobNo.toStdString() << " in " << kPrintQueueOutput;
    const std::string text = pdfText(output.string());
    EXPECT_NE(text.find("Queue check sheet"), std::string::npos) << text;
    EXPECT_EQ(text.find("SMITH-1"), std::string::npos) << "only the selected job: " << text;
    EXPECT_TRUE(shown().empty());
    std::filesystem::remove(output);
}

TEST_F(JobSheetScreenTest, WithoutADefaultPrinterPrintAsksWhichPrinterAndPrintsThere)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0 || !noDefaultPrinterOrSkip())
        return;
    const QString jobNo = "T" + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
    addJob({1, "SMITH", jobNo, "4006381333931", "Asked printer sheet"});
    reports::setCurrentPrinterIndex(-1);
    auto& f = open(1, "SMITH");
    for (int r = 0; r < f.jobs().size(); ++r)
        if (f.jobs().text(r, "JOBNO").trimmed() == jobNo)
            f.jobGrid->setCurrentIndex(f.jobGrid->model()->index(r, 0));
    prompts->printerAnswers = {kPrintQueueName};
    f.printButton->click();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "printer");
    const std::filesystem::path output = waitForQueueOutput([&jobNo](const std::filesystem::path& file) {
        return pdfText(file.string()).find(jobNo.toStdString()) != std::string::npos;
    });
    ASSERT_FALSE(output.empty()) << "no sheet of " << jobNo.toStdString() << " in " << kPrintQueueOutput;
    std::filesystem::remove(output);
}

TEST_F(JobSheetScreenTest, PrintAndPreviewAreRefusedWhileAJobSheetWindowIsOpen)
{
    auto& f = open(1, "SMITH");
    QWidget openSheet;
    openSheet.setWindowTitle("Job sheet");
    openSheet.show();
    // Should a preview open all the same, it is closed so that the test goes on to fail.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<reports::ReportPreviewWindow*>(widget)) {
                ADD_FAILURE() << "a second preview opened";
                preview->close();
            }
    });
    guard.start(50);

    f.printButton->click();
    f.previewButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep", kAlreadyActive, "beep", "beep", kAlreadyActive}));
}

TEST_F(JobSheetScreenTest, JobScreensButtonOpensTheScreenOnItsCustomer)
{
    jobs::TQELJobsForm jobScreen(dataFolderText(), settingsFile());
    jobScreen.iCoyCode = 1;
    jobScreen.sCliCode = "JONES";
    showActive(jobScreen);
    jobScreen.FormActivate();
    ASSERT_TRUE(jobScreen.jobSheetButton->isEnabled());

    jobScreen.jobSheetButton->click();
    auto* sheet = dynamic_cast<jobs::TJobSheetForm*>(jobScreen.openedScreen());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    sheet->FormActivate();
    EXPECT_EQ(sheet->iCoyCode, 1);
    EXPECT_EQ(sheet->sCliCode, "JONES");
    EXPECT_TRUE(sheet->customerType->isChecked());
    EXPECT_EQ(sheet->customerName->text(), "Peter  Jones");  // no initials: two blanks
    EXPECT_EQ(sheet->reportInput().sJobNo, "JONES-1");
    sheet->exitButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(jobScreen.openedScreen(), nullptr);

    // While a job is being added the screen stays shut.
    jobScreen.NewClick();
    EXPECT_FALSE(jobScreen.jobSheetButton->isEnabled());
    jobScreen.CancelClick();
    jobScreen.reject();
}

}  // namespace
}  // namespace brevant::test
