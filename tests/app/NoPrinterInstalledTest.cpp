// A computer without any printer: every Print says so, and how to add one, instead of doing
// nothing. This program sees no printer because it asks a print server address where none
// listens, set before anything asks the print system.

#include "EveryScreen.h"

#include "jobs/screens/TJobChangePrinterForm.h"
#include "jobs/screens/TJobSheetForm.h"
#include "reports/PrinterForPrinting.h"
#include "reports/PrinterList.h"
#include "reports/Report.h"
#include "reports/ReportPreviewWindow.h"
#include "stock/screens/TListDisCodesForm.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <cstdlib>

namespace brevant::test {
namespace {

const bool kNoPrintServer = [] { return setenv("CUPS_SERVER", "/nonexistent/brevant-no-print-server.sock", 1) == 0; }();

class NoPrinterInstalledTest : public EveryScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kNoPrintServer);
        ASSERT_TRUE(reports::installedPrinterNames().isEmpty()) << "the print server should be out of reach";
    }

    std::unique_ptr<jobs::TJobSheetForm> openJobSheet()
    {
        auto sheet = std::make_unique<jobs::TJobSheetForm>(data(), settings());
        sheet->iCoyCode = 1;
        sheet->sCliCode = QStringLiteral("SMITH");
        showAndActivate(*sheet);
        return sheet;
    }

    // True when exactly one prompt was shown and it was the message saying there is no printer.
    ::testing::AssertionResult saidThereIsNoPrinter()
    {
        std::vector<std::string> texts;
        for (const auto& shown : prompts->shown)
            texts.push_back(shown.kind + ": " + shown.text);
        prompts->shown.clear();
        if (texts == std::vector<std::string>{"warning: " + reports::noPrinterMessage().toStdString()})
            return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << "shown:";
        for (const auto& text : texts)
            failure << " [" << text << "]";
        return failure;
    }
};

TEST_F(NoPrinterInstalledTest, TheMessageSaysHowToAddAPrinter)
{
    EXPECT_NE(reports::noPrinterMessage().indexOf(QStringLiteral("lpadmin")), -1);
    EXPECT_NE(reports::noPrinterMessage().indexOf(QStringLiteral("printer settings")), -1);
}

TEST_F(NoPrinterInstalledTest, PrintListOnTheMaterialsListSaysThereIsNoPrinter)
{
    auto form = std::make_unique<stock::TListDisCodesForm>(data(), settings());
    form->iCoyCode = 1;
    showAndActivate(*form);
    ASSERT_GT(form->grid->model()->rowCount(), 0);
    form->printButton->click();
    EXPECT_TRUE(saidThereIsNoPrinter());
}

TEST_F(NoPrinterInstalledTest, JobSheetAndJobLabelPrintSayThereIsNoPrinter)
{
    auto sheet = openJobSheet();
    sheet->printButton->click();
    EXPECT_TRUE(saidThereIsNoPrinter());
    sheet->reject();

    auto label = std::make_unique<jobs::TJobChangePrinterForm>(data());
    label->iCoyCode = 1;
    label->sJobNo = QStringLiteral("SMITH-1");
    showAndActivate(*label);
    label->printButton->click();
    EXPECT_TRUE(saidThereIsNoPrinter());
    label->reject();
}

TEST_F(NoPrinterInstalledTest, ThePreviewsPrintSaysThereIsNoPrinter)
{
    auto sheet = openJobSheet();
    sheet->previewButton->click();
    QPointer<reports::ReportPreviewWindow> window;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<reports::ReportPreviewWindow*>(top); preview && preview->isVisible())
            window = preview;
    ASSERT_TRUE(window);
    window->printWithDialog();
    EXPECT_TRUE(saidThereIsNoPrinter());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sheet->reject();
}

}  // namespace
}  // namespace brevant::test
