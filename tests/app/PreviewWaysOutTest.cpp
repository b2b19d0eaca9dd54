// The previews of the booking lists, the job sheet and the job label: each closed by its "Close"
// button, by Escape and by its close request; its opener refusing every way of closing while it
// is open; and each saved and printed after its opener has gone (deleted, as when what opened
// the opener closes), reading what it prints through its own connection.

#include "EveryScreen.h"

#include "bookings/screens/TVRPOSBookingsForm.h"
#include "jobs/screens/TJobChangePrinterForm.h"
#include "jobs/screens/TJobSheetForm.h"
#include "reports/ReportPreviewWindow.h"
#include "support/PdfPages.h"
#include "ui/common/WindowLookup.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

struct PreviewCase {
    const char* name;
    QString caption;
    // Makes the opener, and gives the button that previews on it and the one that leaves it.
    std::function<std::pair<QWidget*, QPushButton*>(EveryScreenTest&, QWidget& parent, QPushButton*& wayOut)> open;
    // Text the printed report holds.
    std::vector<std::string> printed;
};

std::vector<PreviewCase> previewCases()
{
    return {
        {"bookings by date", QStringLiteral("Booking"),
         [](EveryScreenTest& t, QWidget& parent, QPushButton*& wayOut) -> std::pair<QWidget*, QPushButton*> {
             auto* form = new bookings::TVRPOSBookingsForm(t.data(), t.settings(), &parent);
             form->setWindowFlag(Qt::Window);
             form->iCoyCode = 1;
             wayOut = form->backButton;
             return {form, form->byDateButton};
         },
         {"Bookings list"}},
        {"job sheet", QStringLiteral("Job sheet"),
         [](EveryScreenTest& t, QWidget& parent, QPushButton*& wayOut) -> std::pair<QWidget*, QPushButton*> {
             auto* form = new jobs::TJobSheetForm(t.data(), t.settings(), &parent);
             form->iCoyCode = 1;
             form->sCliCode = QStringLiteral("SMITH");
             wayOut = form->exitButton;
             return {form, form->previewButton};
         },
         {"SMITH"}},
        {"job label", QStringLiteral("Label"),
         [](EveryScreenTest& t, QWidget& parent, QPushButton*& wayOut) -> std::pair<QWidget*, QPushButton*> {
             auto* form = new jobs::TJobChangePrinterForm(t.data(), &parent);
             form->iCoyCode = 1;
             form->sJobNo = QStringLiteral("SMITH-1");
             wayOut = form->exitButton;
             return {form, form->previewButton};
         },
         {"SMITH-1"}},
    };
}

QAction* closeAction(reports::ReportPreviewWindow& window)
{
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == u"Close")
                return action;
    return nullptr;
}

using PreviewWaysOut = EveryScreenTest;

TEST_F(PreviewWaysOut, EachPreviewClosesEveryWayAndItsOpenerRefusesToCloseMeanwhile)
{
    for (const auto& c : previewCases()) {
        for (const char* way : {"Close", "Escape", "close request"}) {
            SCOPED_TRACE(std::string(c.name) + ", preview closed by " + way);
            QWidget parent;
            parent.show();
            QPushButton* wayOut = nullptr;
            auto [opener, previewButton] = c.open(*this, parent, wayOut);
            opener->setAttribute(Qt::WA_DeleteOnClose);
            QPointer<QWidget> openerAlive = opener;
            showAndActivate(*opener);
            previewButton->click();
            QPointer<reports::ReportPreviewWindow> preview =
                qobject_cast<reports::ReportPreviewWindow*>(ui::GetHandle(c.caption));
            ASSERT_NE(preview, nullptr);

            // The opener stays, whichever way it is asked to close: its button, Escape and the
            // window's close request, each refused with a word.
            const std::vector<std::pair<const char*, std::function<void()>>> openerWays = {
                {"its button", [&] { wayOut->click(); }},
                {"Escape", [&] { QTest::keyClick(opener->focusWidget() ? opener->focusWidget() : opener, Qt::Key_Escape); }},
                {"its close request", [&] { opener->close(); }},
            };
            ASSERT_NE(wayOut, nullptr);
            for (const auto& [openerWay, leave] : openerWays) {
                SCOPED_TRACE(std::string("the opener asked to close by ") + openerWay);
                prompts->shown.clear();
                leave();
                flushDeletes();
                ASSERT_FALSE(openerAlive.isNull());
                EXPECT_TRUE(opener->isVisible());
                // Escape leaves the bookings screen, a window of its own, alone without a word.
                if (std::string(openerWay) != "Escape" || qobject_cast<QDialog*>(opener)) {
                    EXPECT_FALSE(prompts->shown.empty()) << "refused without a word";
                }
            }

            if (std::string(way) == "Close") {
                ASSERT_NE(closeAction(*preview), nullptr);
                closeAction(*preview)->trigger();
            } else if (std::string(way) == "Escape") {
                QTest::keyClick(preview->focusWidget() ? preview->focusWidget() : preview.data(), Qt::Key_Escape);
            } else {
                preview->close();
            }
            flushDeletes();
            EXPECT_TRUE(preview.isNull()) << "the closed preview is deleted";
            EXPECT_EQ(ui::GetHandle(c.caption), nullptr);

            // Closed, the preview holds the opener back no more.
            opener->close();
            flushDeletes();
            EXPECT_TRUE(openerAlive.isNull());
        }
    }
}

TEST_F(PreviewWaysOut, EachPreviewSavesAndPrintsAfterItsOpenerHasGone)
{
    for (const auto& c : previewCases()) {
        SCOPED_TRACE(c.name);
        QPointer<reports::ReportPreviewWindow> preview;
        {
            QWidget parent;
            parent.show();
            QPushButton* wayOut = nullptr;
            auto [opener, previewButton] = c.open(*this, parent, wayOut);
            showAndActivate(*opener);
            previewButton->click();
            preview = qobject_cast<reports::ReportPreviewWindow*>(ui::GetHandle(c.caption));
            ASSERT_NE(preview, nullptr);
        }  // the parent, and with it the opener and its connection, are gone
        flushDeletes();
        ASSERT_FALSE(preview.isNull()) << "the preview went with its opener";

        const std::string saved = (folder / (std::string(c.name) + " saved.pdf")).string();
        ASSERT_TRUE(preview->saveAsPdf(QString::fromStdString(saved)));
        const std::string printed = (folder / (std::string(c.name) + " printed.pdf")).string();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printed));
        EXPECT_GT(preview->print(printer), 0);
        preview->pages()->updatePreview();  // drawn again, as a zoom does
        for (const std::string& path : {saved, printed}) {
            const std::string text = pdfText(path);
            for (const std::string& expected : c.printed)
                EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in " << path << ":\n" << text;
        }
        preview->close();
        flushDeletes();
        EXPECT_TRUE(preview.isNull());
    }
}

}  // namespace
}  // namespace brevant::test
