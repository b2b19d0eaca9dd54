// The label printing screen driven through its widgets on the demo folder with one job of
// company 1 added, SMITH-7 with a valid bar code: its opening state, the printer kinds and label
// sizes, "Select F2", printing and previewing with their function keys, the guards while a
// ticket preview is open, and leaving by "E&xit".

#include "JobListScreenSupport.h"

#include "jobs/reports/JobTicketReport.h"
#include "jobs/screens/TJobChangePrinterForm.h"
#include "core/IniFile.h"
#include "reports/PrinterForPrinting.h"
#include "reports/PrinterList.h"
#include "reports/ReportPreviewWindow.h"
#include "support/PdfPages.h"
#include "support/PrintQueue.h"
#include "ui/common/WindowLookup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <functional>

namespace brevant::test {
namespace {

using jobs::JobTicketKind;
using jobs::TJobChangePrinterForm;

const std::string kAlreadyActive = "The preview is already active.  Reselect it.";
const std::string kStillActive = "The preview is still active.  Close it.";

class LabelScreenTest : public JobListsTest {
protected:
    LabelScreenTest()
    {
        addJob({1, "SMITH", "SMITH-7", "4006381333931", "Zip on jacket"});
        reports::setCurrentPrinterIndex(-1);
    }
    ~LabelScreenTest() override
    {
        if (form)
            form->reject();
        form.reset();
        reports::setCurrentPrinterIndex(-1);
    }

    TJobChangePrinterForm& open(const QString& jobNo = QStringLiteral("SMITH-7"), const QString& settings = {})
    {
        form = std::make_unique<TJobChangePrinterForm>(dataFolderText(), nullptr, settings);
        form->iCoyCode = 1;
        form->sJobNo = jobNo;
        showActive(*form);
        return *form;
    }

    // Which size choices show, by printer kind.
    std::vector<bool> shownSizeGroups() const
    {
        std::vector<bool> shown;
        for (QGroupBox* group : form->sizeGroups)
            shown.push_back(group->isVisible());
        return shown;
    }

    // Previews with `press` (a click or a key) and runs `whileOpen` once the preview is up; the
    // preview is closed after. False when no preview window came up.
    bool previewAndThen(const std::function<void()>& press,
                        const std::function<void(reports::ReportPreviewWindow&)>& whileOpen)
    {
        press();
        QPointer<reports::ReportPreviewWindow> window =
            qobject_cast<reports::ReportPreviewWindow*>(ui::GetHandle(QStringLiteral("Label")));
        if (window == nullptr)
            return false;
        whileOpen(*window);
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    // The prompts shown since the last call, as "beep" or their text.
    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;
        for (const auto& prompt : prompts->shown)
            texts.push_back(prompt.kind == "beep" ? "beep" : prompt.text);
        prompts->shown.clear();
        return texts;
    }

    std::unique_ptr<TJobChangePrinterForm> form;
};

TEST_F(LabelScreenTest, OpensOnTheFirstPrinterAndTheFirstBrotherLabel)
{
    auto& f = open();
    EXPECT_EQ(f.windowTitle(), "Select printer to print project label(s)");
    const QStringList installed = reports::installedPrinterNames();
    ASSERT_EQ(f.printerList->count(), installed.size());
    for (int i = 0; i < installed.size(); ++i)
        EXPECT_EQ(f.printerList->itemText(i), installed[i]);
    EXPECT_EQ(f.printerList->currentIndex(), installed.isEmpty() ? -1 : 0);
    const QString system = QPrinterInfo::defaultPrinterName();
    EXPECT_EQ(f.printerStatus->text(),
              system.isEmpty() ? QStringLiteral("No default printer set.") : "Current default printer is : " + system);
    EXPECT_EQ(f.iCurrPrntIndx, 0);
    EXPECT_EQ(f.iSelPntr, 0);

    EXPECT_EQ(f.printerKindGroup->title(), "  Printer  ");
    const char* const kinds[] = {"Brother QL-series", "Zebra LP-series", "Dymo - 400 series"};
    const char* const groups[] = {"  Label size  ", " Label size ", "  Label size  "};
    const char* const items[][2] = {{"29mm * 30.5mm (DK-22210)", "62mm * 30.5mm (DK-22205)"},
                                    {"40mm * 28mm (L11384)", "61mm * 36mm (L10005)"},
                                    {"# 11354 (32 * 57mm)", "# 99012 (36 * 89mm)"}};
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kinds[kind]);
        EXPECT_EQ(f.printerKinds[kind]->text(), kinds[kind]);
        EXPECT_EQ(f.printerKinds[kind]->isChecked(), kind == 0);
        EXPECT_EQ(f.sizeGroups[kind]->title(), groups[kind]);
        for (int size = 0; size < 2; ++size) {
            EXPECT_EQ(f.sizes[kind][size]->text(), items[kind][size]);
            EXPECT_EQ(f.sizes[kind][size]->isChecked(), size == 0);
        }
    }
    EXPECT_EQ(shownSizeGroups(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(f.chosenTicket(), JobTicketKind::QL2930);
    const char* const buttons[] = {"Select F2", "Print F7", "Preview F8", "E&xit"};
    int b = 0;
    for (QPushButton* button : {f.selectButton, f.printButton, f.previewButton, f.exitButton})
        EXPECT_EQ(button->text(), buttons[b++]);
}

TEST_F(LabelScreenTest, EachKindShowsItsSizesAndTheLastClickedSizeIsRemembered)
{
    auto& f = open(QStringLiteral("NO-SUCH-JOB"));  // prints nothing
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<bool> groups;
        int remembered;
        JobTicketKind chosen;
    };
    const Step steps[] = {
        {"Zebra", [&] { f.printerKinds[1]->click(); }, {false, true, false}, 0, JobTicketKind::PB2840},
        {"its second size", [&] { f.sizes[1][1]->click(); }, {false, true, false}, 1, JobTicketKind::PB6136},
        // Another kind keeps its own size until something puts the remembered one there.
        {"Dymo", [&] { f.printerKinds[2]->click(); }, {false, false, true}, 1, JobTicketKind::DY3257},
        {"activated again", [&] { f.FormActivate(); }, {false, false, true}, 1, JobTicketKind::DY3689},
        {"Brother", [&] { f.printerKinds[0]->click(); }, {true, false, false}, 1, JobTicketKind::QL2930},
        {"printed", [&] { f.printButton->click(); }, {true, false, false}, 1, JobTicketKind::QL6230},
        {"Dymo's first size", [&] { f.printerKinds[2]->click(); f.sizes[2][0]->click(); }, {false, false, true}, 0,
         JobTicketKind::DY3257},
        {"Brother again and previewed", [&] { f.printerKinds[0]->click(); f.previewButton->click(); },
         {true, false, false}, 0, JobTicketKind::QL2930},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(shownSizeGroups(), step.groups);
        EXPECT_EQ(f.iSelPntr, step.remembered);
        EXPECT_EQ(f.chosenTicket(), step.chosen);
    }
    // Printing nothing says nothing; a computer with no printer at all says so first.
    if (reports::installedPrinterNames().isEmpty())
        EXPECT_EQ(shown(), std::vector<std::string>{reports::noPrinterMessage().toStdString()});
    else
        EXPECT_TRUE(shown().empty());
}

TEST_F(LabelScreenTest, EachTicketPreviewsOnThePrinterChosenInTheList)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0)
        return;
    auto& f = open();
    const QStringList installed = reports::installedPrinterNames();
    for (const bool selected : {false, true}) {
        // Without "Select F2" the first printer of the list; with it, the one selected.
        if (selected) {
            f.printerList->setCurrentIndex(queue);
            f.selectButton->click();
        }
        for (int kind = 0; kind < 3; ++kind) {
            for (int size = 0; size < 2; ++size) {
                SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(size) + (selected ? " selected" : ""));
                f.printerKinds[kind]->click();
                f.sizes[kind][size]->click();
                EXPECT_TRUE(previewAndThen([&] { f.previewButton->click(); }, [&](reports::ReportPreviewWindow& window) {
                    EXPECT_EQ(window.printerName(), installed[selected ? queue : 0]);
                    EXPECT_EQ(window.pages()->pageCount(), 1);
                }));
            }
        }
    }
}

TEST_F(LabelScreenTest, WhileAPreviewIsOpenPrintPreviewAndExitAreRefusedAndTheScreenStaysUsable)
{
    auto& f = open();
    bool checked = false;
    EXPECT_TRUE(previewAndThen([&] { f.previewButton->click(); }, [&](reports::ReportPreviewWindow&) {
        shown();
        f.printButton->click();
        EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep", kAlreadyActive}));
        f.previewButton->click();
        EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep", kAlreadyActive}));
        f.exitButton->click();
        EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep", kStillActive}));
        QTest::keyClick(f.printerList, Qt::Key_Escape);
        EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep", kStillActive}));
        EXPECT_TRUE(f.isVisible());
        // The screen is not held up meanwhile.
        f.printerKinds[1]->click();
        EXPECT_EQ(shownSizeGroups(), (std::vector<bool>{false, true, false}));
        checked = true;
    }));
    EXPECT_TRUE(checked);

    // Closed, the preview holds nothing back: a second preview opens, and "E&xit" leaves.
    EXPECT_TRUE(previewAndThen([&] { f.previewButton->click(); }, [](reports::ReportPreviewWindow&) {}));
    EXPECT_TRUE(shown().empty());
    f.exitButton->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(shown().empty());
}

TEST_F(LabelScreenTest, FunctionKeysWorkWhereverTheFocusIs)
{
    auto& f = open();
    QWidget* const focused[] = {f.printerList, f.sizes[0][1], f.printerKinds[2], f.exitButton};
    for (QWidget* focus : focused) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        // F8 previews; F7 and F8 while it is open are refused as their buttons are.
        EXPECT_TRUE(previewAndThen([&] { QTest::keyClick(focus, Qt::Key_F8); }, [&](reports::ReportPreviewWindow&) {
            shown();
            QTest::keyClick(focus, Qt::Key_F7);
            QTest::keyClick(focus, Qt::Key_F8);
            EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep", kAlreadyActive, "beep", "beep", kAlreadyActive}));
        }));
    }
    if (f.printerList->count() == 0) {
        printQueueUnusable("no printer is installed, and F2 selects a printer of the list");
        return;
    }
    f.printerList->setCurrentIndex(f.printerList->count() - 1);
    QTest::keyClick(f.sizes[0][0], Qt::Key_F2);
    EXPECT_EQ(f.printerStatus->text(), "Current printer is:  " + f.printerList->currentText());
    EXPECT_EQ(reports::currentPrinterIndex(), f.printerList->count() - 1);
}

TEST_F(LabelScreenTest, SelectMakesTheListsPrinterCurrentAndExitRestoresTheSystemDefault)
{
    auto& f = open();
    if (f.printerList->count() == 0) {
        // Nothing to select: the status keeps saying what it said.
        const QString before = f.printerStatus->text();
        f.selectButton->click();
        EXPECT_EQ(f.printerStatus->text(), before);
        EXPECT_EQ(reports::currentPrinterIndex(), -1);
    } else {
        const int last = f.printerList->count() - 1;
        f.printerList->setCurrentIndex(last);
        EXPECT_EQ(reports::currentPrinterIndex(), -1) << "only Select makes it current";
        f.selectButton->click();
        EXPECT_EQ(f.printerStatus->text(), "Current printer is:  " + f.printerList->itemText(last));
        EXPECT_EQ(reports::currentPrinterIndex(), last);
        EXPECT_EQ(f.iCurrPrntIndx, last);
        EXPECT_EQ(f.sNewPrinter, f.printerList->itemText(last));
    }
    f.exitButton->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(reports::currentPrinterIndex(), -1);
}

// The label printer of the settings file is proposed and printed on; one that is not installed
// leaves the first printer of the list.
TEST_F(LabelScreenTest, TheSettingsLabelPrinterIsProposedWhenInstalled)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0)
        return;
    const QString settings = QString::fromStdString((folder / "labels.ini").string());
    for (const auto& [name, proposed] : std::vector<std::pair<QString, int>>{{kPrintQueueName, queue},
                                                                             {QStringLiteral("No such printer"), 0}}) {
        SCOPED_TRACE(name.toStdString());
        core::IniFile file(settings);
        file.setValue(QStringLiteral("Printers"), QStringLiteral("LabelPrinter"), name);
        ASSERT_TRUE(file.save());
        auto& f = open(QStringLiteral("SMITH-7"), settings);
        EXPECT_EQ(f.printerList->currentIndex(), proposed);
        EXPECT_EQ(f.iCurrPrntIndx, proposed);
        f.reject();
    }
}

TEST_F(LabelScreenTest, PrintingWithoutSelectGoesToTheFirstPrinterOfTheList)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0)
        return;
    if (queue != 0) {
        printQueueUnusable("the print queue is not the first installed printer, whose output the test cannot read");
        return;
    }
    // A job of its own, so that its label is told from earlier ones in the queue's output.
    const QString jobNo = "T" + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
    addJob({1, "SMITH", jobNo, "4006381333931", "Queue check"});
    auto& f = open(jobNo);
    f.printerKinds[1]->click();  // Zebra, 40 × 28
    ASSERT_EQ(f.printerList->currentIndex(), 0);

    QTest::keyClick(f.printerList, Qt::Key_F7);
    const std::filesystem::path output = waitForQueueOutput([&jobNo](const std::filesystem::path& file) {
        return pdfText(file.string()).find(jobNo.toStdString()) != std::string::npos;
    });
    ASSERT_FALSE(output.empty()) << "no label of " << jobNo.toStdString() << " in " << kPrintQueueOutput;
    // The queue's PDF printer takes paper as it is fed and turns a label wider than tall.
    const QSizeF page = pdfPageSize(output.string());
    EXPECT_NEAR(std::max(page.width(), page.height()), 40 * 72 / 25.4, 1);
    EXPECT_NEAR(std::min(page.width(), page.height()), 28 * 72 / 25.4, 1);
    EXPECT_NE(pdfText(output.string()).find("Queue check"), std::string::npos);
    EXPECT_EQ(pdfBarcodes(output.string(), 203), std::vector<std::string>{"4006381333931"});
    std::filesystem::remove(output);
}

}  // namespace
}  // namespace brevant::test
