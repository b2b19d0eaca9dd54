// The six job tickets printed into PDF files and read back: the label's page size, the job code
// and description as text, and the bar code as a label printer of 300 (and for the Zebra and
// Dymo labels also 203) dots per inch would print it, scanned.

#include "jobs/screens/JobListScreenSupport.h"

#include "jobs/reports/JobTicketReport.h"
#include "support/PdfPages.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

using jobs::JobTicketLayout;

constexpr double kPointsPerMm = 72 / 25.4;
const QString kBarCode = QStringLiteral("4006381333931");

class JobTicketTest : public JobListsTest {
protected:
    JobTicketTest() : database(dataFolder()) {}

    // The ticket of `jobNo` in company 1 printed into a PDF file; empty when nothing printed.
    std::string print(const JobTicketLayout& layout, const QString& jobNo, int company = 1)
    {
        const std::string pdf = (folder / (std::string(layout.commandName) + ".pdf")).string();
        std::filesystem::remove(pdf);
        const auto report = jobs::jobTicketReport(layout.kind, database.folder(), {company, jobNo, {}, -1});
        EXPECT_EQ(report->caption, "Label");
        return report->printToPdf(QString::fromStdString(pdf)) ? pdf : std::string();
    }

    // The text of the file with its lines run together, as one line of words.
    static std::string runTogether(const std::string& text)
    {
        return QString::fromStdString(text).simplified().toStdString();
    }

    // Whether the label's printer kind prints at 203 dots per inch too.
    static bool alsoAt203Dpi(const JobTicketLayout& layout)
    {
        return layout.kind != jobs::JobTicketKind::QL2930 && layout.kind != jobs::JobTicketKind::QL6230;
    }

    // A box of the layout, on the page, in points.
    static QRectF onPage(const JobTicketLayout& layout, const QRectF& boxMm)
    {
        const QRectF mm = boxMm.translated(layout.marginMm, layout.marginMm);
        return QRectF(mm.topLeft() * kPointsPerMm, mm.size() * kPointsPerMm);
    }

    engine::SqlDatabase database;
};

TEST_F(JobTicketTest, EachLabelPrintsItsPageTheJobAndABarCodeThatScansAsTheJobsDigits)
{
    addJob({1, "SMITH", "SMITH-7", kBarCode, "Zip on jacket"});
    for (const JobTicketLayout& layout : jobs::jobTicketLayouts()) {
        SCOPED_TRACE(layout.commandName);
        const std::string pdf = print(layout, "SMITH-7");
        ASSERT_FALSE(pdf.empty());
        EXPECT_EQ(pdfPageCount(pdf), 1);
        const QSizeF page = pdfPageSize(pdf);
        EXPECT_NEAR(page.width(), layout.widthMm * kPointsPerMm, 0.5);
        EXPECT_NEAR(page.height(), layout.heightMm * kPointsPerMm, 0.5);

        const std::string text = runTogether(pdfText(pdf));
        EXPECT_NE(text.find("SMITH-7"), std::string::npos) << text;
        EXPECT_NE(text.find("Zip on jacket"), std::string::npos) << text;
        EXPECT_EQ(pdfBarcodes(pdf, 300), std::vector<std::string>{kBarCode.toStdString()});
        if (alsoAt203Dpi(layout)) {
            EXPECT_EQ(pdfBarcodes(pdf, 203), std::vector<std::string>{kBarCode.toStdString()});
        }
    }
}

TEST_F(JobTicketTest, TurnedLabelReadsTopToBottomWithTheCodeOnTheRightAndTheBarsBelow)
{
    addJob({1, "SMITH", "SMITH-7", kBarCode, "Replace broken zipper"});
    const JobTicketLayout& layout = jobs::jobTicketLayout(jobs::JobTicketKind::DY3689);
    const std::string pdf = print(layout, "SMITH-7");
    ASSERT_FALSE(pdf.empty());
    const QRectF code = onPage(layout, layout.jobCodeBox);
    const QRectF description = onPage(layout, layout.descriptionBox);
    const QRectF bars = onPage(layout, layout.barCodeBox);
    int textWords = 0;
    for (const PdfWord& word : pdfWords(pdf, 1)) {
        SCOPED_TRACE(word.text);
        if (word.box.top() >= bars.top())
            continue;  // the digits under the bars
        ++textWords;
        EXPECT_GT(word.box.height(), word.box.width());  // turned: taller than wide
        const QRectF& box = word.text == "SMITH-7" ? code : description;
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(word.box)) << word.box.x() << ',' << word.box.y();
    }
    EXPECT_EQ(textWords, 4);  // the code and the three words of the description
}

TEST_F(JobTicketTest, LongDescriptionIsCutAtItsBoxAndLeavesTheBarsReadable)
{
    const QString description = QStringLiteral(
        "Full service of the customer's racing bicycle: strip and clean the drive train, replace chain and "
        "cassette, true both wheels, bleed the hydraulic brakes, new bar tape, check every bolt to torque and "
        "test ride around the block twice before ringing the customer at home after six o'clock tonight zebra");
    addJob({1, "SMITH", "SMITH-7", kBarCode, description});
    const QStringList descriptionWords = description.split(u' ');
    for (const JobTicketLayout& layout : jobs::jobTicketLayouts()) {
        SCOPED_TRACE(layout.commandName);
        const std::string pdf = print(layout, "SMITH-7");
        ASSERT_FALSE(pdf.empty());
        EXPECT_EQ(pdfPageCount(pdf), 1);
        const QRectF box = onPage(layout, layout.descriptionBox).adjusted(-1, -1, 1, 1);
        int printed = 0;
        for (const PdfWord& word : pdfWords(pdf, 1)) {
            if (!descriptionWords.contains(QString::fromStdString(word.text)))
                continue;
            ++printed;
            EXPECT_TRUE(box.contains(word.box)) << word.text << " at " << word.box.x() << ',' << word.box.y();
        }
        EXPECT_GE(printed, 3);
        EXPECT_EQ(runTogether(pdfText(pdf)).find("zebra"), std::string::npos) << "the end of the description";
        EXPECT_EQ(pdfBarcodes(pdf, 300), std::vector<std::string>{kBarCode.toStdString()});
    }
}

TEST_F(JobTicketTest, JobWithoutAValidBarCodePrintsItsCodeAndDescriptionAndNoSymbol)
{
    struct Case {
        const char* stored;
        const char* printed;  // besides the code and description
    };
    const Case cases[] = {{"", nullptr}, {"AB-12/7", "AB-12/7"}, {"4006381333932", "4006381333932"}};
    int n = 0;
    for (const Case& c : cases) {
        const QString jobNo = QStringLiteral("JONES-%1").arg(++n + 5);
        addJob({1, "JONES", jobNo, QString::fromLatin1(c.stored), "Hem two pairs of trousers"});
        for (const JobTicketLayout& layout : jobs::jobTicketLayouts()) {
            SCOPED_TRACE(std::string(layout.commandName) + " bar code '" + c.stored + "'");
            const std::string pdf = print(layout, jobNo);
            ASSERT_FALSE(pdf.empty());
            const std::string text = runTogether(pdfText(pdf));
            EXPECT_NE(text.find(jobNo.toStdString()), std::string::npos) << text;
            EXPECT_NE(text.find("Hem two pairs"), std::string::npos) << text;
            if (c.printed) {
                EXPECT_NE(text.find(c.printed), std::string::npos) << text;
            }
            EXPECT_TRUE(pdfBarcodes(pdf, 300).empty());
        }
    }
}

TEST_F(JobTicketTest, JobCodeOfNoJobOfTheCompanyPrintsNothing)
{
    addJob({1, "SMITH", "SMITH-7", kBarCode, "Zip on jacket"});
    struct Case {
        const char* why;
        QString jobNo;
        int company;
    };
    const Case cases[] = {
        {"no such job", "SMITH-99", 1},
        {"an empty job code field", "", 1},
        {"the job of another company", "SMITH-7", 2},
        {"part of a job code", "SMITH", 1},
    };
    for (const Case& c : cases) {
        for (const JobTicketLayout& layout : jobs::jobTicketLayouts()) {
            SCOPED_TRACE(std::string(c.why) + " on " + layout.commandName);
            EXPECT_TRUE(print(layout, c.jobNo, c.company).empty());
        }
    }
}

TEST(JobTicketKinds, CommandLineNamesAndScreenChoicesNameTheirTickets)
{
    using Kind = jobs::JobTicketKind;
    struct Case {
        const char* name;
        int printerKind;
        int size;
        Kind kind;
        const char* reportClass;
    };
    const Case cases[] = {
        {"ql-29x30", 0, 0, Kind::QL2930, "TQL2930JobBarTicketForm"},
        {"ql-62x30", 0, 1, Kind::QL6230, "TJobQL6230BarTicketForm"},
        {"lp-40x28", 1, 0, Kind::PB2840, "TJobPB2840BarTicketForm"},
        {"lp-61x36", 1, 1, Kind::PB6136, "TJobPB6136TicketForm"},
        {"dymo-32x57", 2, 0, Kind::DY3257, "TJobDY3257BarTicketForm"},
        {"dymo-36x89", 2, 1, Kind::DY3689, "TJobDy3689BarTicketForm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jobs::jobTicketKindNamed(c.name), c.kind);
        EXPECT_EQ(jobs::jobTicketKindAt(c.printerKind, c.size), c.kind);
        EXPECT_STREQ(jobs::jobTicketLayout(c.kind).reportClass, c.reportClass);
    }
    for (const char* other : {"", "QL-29X30", "ql-29x30 ", "a4"})
        EXPECT_EQ(jobs::jobTicketKindNamed(other), std::nullopt) << other;
}

}  // namespace
}  // namespace brevant::test
