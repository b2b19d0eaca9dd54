// The job sheet printed into PDF files from the demo folder and read back: its texts with
// pdftotext and its bar code with zbarimg. Company 1 (Harbourside Hair & Beauty) has SMITH with
// jobs and MULLER without, employees 100 Aroha Wiremu, 101 Ben Tarrant and 102 Carla Esposito,
// the service CUT with a menu of four items, and three "JOB" notes; company 2 (Hilltop Barbers)
// has BAKER, the service CUT with two items, employee 100 and one "JOB" note.

#include "jobs/reports/JobSheetReport.h"

#include "jobs/screens/JobListScreenSupport.h"
#include "data/JobTables.h"
#include "data/ServiceTables.h"
#include "engine/Table.h"
#include "support/PdfPages.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <map>

namespace brevant::test {
namespace {

const std::string kNobody = "[________]";
const std::string kRuledLine = "[_____________________________________________________________________________]";
const std::string kTickBox = "[ _______ ]";
const std::vector<std::string> kCompanyOneNotes = {"Please arrive ten minutes before your appointment.",
                                                   "Work is guaranteed for seven days; bring this sheet with any query.",
                                                   "Deposits are not refundable within 48 hours of the booking."};

// A job written with the columns the sheet prints.
struct SheetJob {
    int company = 1;
    std::string customer = "SMITH";
    std::string jobNo = "SMITH-9";
    std::string barCode{};
    bool open = true;
    int priority = 0;
    std::string reason{};
    std::string empCode{};
    std::string checkBy{};
    std::string testBy{};
    std::string registration{};
    std::string notes{};
    std::string description{};
    std::array<std::string, 3> location{};
};

class JobSheetReportTest : public JobListsTest {
protected:
    void addSheetJob(const SheetJob& job)
    {
        using namespace data::clijobs;
        const std::string coy = std::to_string(job.company);
        auto table = engine::Table::open(dataFolder(), kTable);
        table->insert();
        table->setValue(JOBNO, job.jobNo);
        table->setValue(CLICODE, job.customer);
        table->setValue(CLIENTCOY, job.customer + "-" + coy);
        table->setValue(COYCODE, coy);
        table->setValue(CLIJOBNO, job.barCode);
        table->setValue(JOBOPEN, job.open ? 1 : 0);
        table->setValue(PRIORITY, job.priority);
        table->setValue(REASON, job.reason);
        table->setValue(EMPCODE, job.empCode);
        table->setValue(CHECKBY, job.checkBy);
        table->setValue(TESTBY, job.testBy);
        table->setValue(REGIOID, job.registration);
        table->setValue(JOBNOTES, job.notes);
        table->setValue(DESC, job.description);
        table->setValue(LOCATION1, job.location[0]);
        table->setValue(LOCATION2, job.location[1]);
        table->setValue(LOCATION3, job.location[2]);
        table->setValue(STARTDATE, engine::Date{2026, 12, 1});
        table->setValue(ENDDATE, engine::Date{2026, 12, 24});
        table->post();
    }

    void addMenuItems(int company, const std::string& service, const std::vector<std::string>& items)
    {
        using namespace data::vrmenu;
        auto table = engine::Table::open(dataFolder(), kTable);
        for (const std::string& item : items) {
            table->insert();
            table->setValue(COYCODE, company);
            table->setValue(SERVCODE, service);
            table->setValue(MENDESC, item);
            table->post();
        }
    }

    std::string print(const jobs::JobSheetInput& input)
    {
        engine::SqlDatabase database(dataFolder());
        const auto report = jobs::jobSheetReport(database.folder(), input);
        const std::string path = (folder / "sheet.pdf").string();
        EXPECT_TRUE(report->printToPdf(QString::fromStdString(path)));
        return path;
    }
    std::string printedText(const jobs::JobSheetInput& input) { return pdfText(print(input)); }
};

// Each needle's line of `text`, without the blanks at its ends.
std::string lineWith(const std::string& text, const std::string& needle)
{
    for (const QString& line : QString::fromStdString(text).split(u'\n'))
        if (line.contains(QString::fromStdString(needle)))
            return line.trimmed().toStdString();
    return {};
}

TEST_F(JobSheetReportTest, BlankSheetPrintsTheCompanyLabelsPlaceholdersAndRuledLinesOnly)
{
    const std::string pdf = print({.iCoyCode = 1});
    const std::string text = pdfText(pdf);

    EXPECT_TRUE(inOrder(text, {"Job sheet for Harbourside Hair & Beauty", "Code/Name :", "Address :", "Registration:",
                               "Priority :", "Work by : " + kNobody, "Checked by : " + kNobody,
                               "Tested by : " + kNobody, "Additional information :", kRuledLine, "Job description :"}))
        << text;
    EXPECT_TRUE(inOrder(text, {"Date opened :", "Planned finish :", "Phone :", "Email :", "Mobile :", "Job card :",
                               "Standard service :"}))
        << text;
    EXPECT_EQ(occurrences(text, kRuledLine), 4);
    EXPECT_EQ(lineWith(text, "Job card"), "Registration: Job card :");
    EXPECT_EQ(lineWith(text, "Code/Name"), "Code/Name : Date opened :");
    for (const char* absent : {"Open job", "Closed job", "Low", "Medium", "High", "SMITH", kTickBox.c_str()})
        EXPECT_EQ(occurrences(text, absent), 0) << absent;
    EXPECT_TRUE(pdfBarcodes(pdf, 300).empty());
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(JobSheetReportTest, CustomerWithoutJobsPrintsTheCustomersDetailsAndAddressWithEmptyJobFields)
{
    const std::string pdf = print({.iCoyCode = 1, .sCliCode = "MULLER"});
    const std::string text = pdfText(pdf);

    EXPECT_TRUE(inOrder(text, {"Code/Name : MULLER J\u00fcrgen M\u00fcller", "Address :", "88 Station Street", "Westend",
                               "Port Elwood", "Registration:"}))
        << text;
    EXPECT_TRUE(inOrder(text, {"Phone : 04 555 5150", "Email : j.mueller@mail.example", "Mobile :"})) << text;
    EXPECT_EQ(lineWith(text, "Job card"), "Registration: Job card :");
    EXPECT_EQ(lineWith(text, "Priority"), "Priority : Standard service :");
    EXPECT_EQ(lineWith(text, "Work by"), "Work by : " + kNobody + " Checked by : " + kNobody + " Tested by : " + kNobody);
    for (const char* absent : {"Open job", "Closed job", kTickBox.c_str()})
        EXPECT_EQ(occurrences(text, absent), 0) << absent;
    EXPECT_TRUE(pdfBarcodes(pdf, 300).empty());
}

TEST_F(JobSheetReportTest, JobsStatePriorityAndBarCodePrintAsStored)
{
    struct Case {
        const char* name;
        bool open;
        int priority;
        std::string barCode;
        std::string state;
        std::string priorityWord;
        std::vector<std::string> scanned;
        std::string barCodeText;  // as pdftotext reads the digits or the typed text
    };
    const Case cases[] = {
        {"open, low, no bar code", true, 0, "", "Open job", "Low", {}, ""},
        {"closed, medium, valid", false, 1, "4006381333931", "Closed job", "Medium", {"4006381333931"}, "4 006381 333931"},
        {"open, high, typed", true, 2, "AB-12/7", "Open job", "High", {}, "AB-12/7"},
        {"open, medium, wrong check digit", true, 1, "4006381333932", "Open job", "Medium", {}, "4006381333932"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string jobNo = "SMITH-" + std::to_string(10 + n++);
        addSheetJob({.jobNo = jobNo, .barCode = c.barCode, .open = c.open, .priority = c.priority});
        const std::string pdf = print({.iCoyCode = 1, .sCliCode = "SMITH", .sJobNo = QString::fromStdString(jobNo)});
        const std::string text = pdfText(pdf);

        EXPECT_EQ(lineWith(text, "Job sheet for"), "Job sheet for Harbourside Hair & Beauty");
        EXPECT_EQ(occurrences(text, c.state), 1) << text;
        EXPECT_EQ(occurrences(text, c.open ? "Closed job" : "Open job"), 0);
        EXPECT_EQ(lineWith(text, "Priority"), "Priority : " + c.priorityWord + " Standard service :");
        EXPECT_EQ(lineWith(text, "Job card"), "Registration: Job card : " + jobNo);
        EXPECT_EQ(pdfBarcodes(pdf, 300), c.scanned);
        if (!c.barCodeText.empty()) {
            EXPECT_EQ(occurrences(text, c.barCodeText), 1) << text;
        }
    }
}

TEST_F(JobSheetReportTest, ValidBarCodeScansAsTheJobsThirteenDigitsOnAnA4Page)
{
    // SMITH-2's demo bar code, made as "Generate bar code" makes one.
    engine::SqlDatabase database(dataFolder());
    const auto stored = database.query("SELECT CLIJOBNO FROM CLIJOBS WHERE JOBNO = 'SMITH-2'");
    ASSERT_EQ(stored.size(), 1u);
    const std::string barCode = stored.rows[0][0].asString();
    ASSERT_EQ(barCode.size(), 13u);

    const std::string pdf = print({.iCoyCode = 1, .sCliCode = "SMITH", .sJobNo = "SMITH-2"});
    for (const int dpi : {300, 203})
        EXPECT_EQ(pdfBarcodes(pdf, dpi), std::vector<std::string>{barCode}) << dpi;
    const QSizeF a4(595.276, 841.89);  // points
    EXPECT_NEAR(pdfPageSize(pdf).width(), a4.width(), 1);
    EXPECT_NEAR(pdfPageSize(pdf).height(), a4.height(), 1);
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(JobSheetReportTest, JobOfACustomerPrintsTheJobsAddressNotesDescriptionAndStaffNames)
{
    addSheetJob({.jobNo = "SMITH-9",
                 .reason = "CUT",
                 .empCode = "101",   // Ben Tarrant
                 .checkBy = "",      // nobody yet: a place to sign
                 .testBy = "999",    // no such employee: no name
                 .registration = "REG 42",
                 .notes = "Bring the veil.",
                 .description = "Bridal trial",
                 .location = {"1 Chapel Lane", "Dockside", "Port Elwood"}});
    const std::string text = printedText({.iCoyCode = 1, .sCliCode = "SMITH", .sJobNo = "SMITH-9"});

    EXPECT_TRUE(inOrder(text, {"Open job", "Code/Name : SMITH Anne M Smith", "1 Chapel Lane", "Dockside", "Port Elwood",
                               "Registration: REG 42", "Priority : Low"}))
        << text;
    EXPECT_TRUE(inOrder(text, {"Date opened : 1/12/2026", "Planned finish : 24/12/2026", "Phone : 04 555 1187",
                               "Email : anne.smith@mail.example", "Mobile : 021 448 120", "Job card : SMITH-9",
                               "Standard service : CUT"}))
        << text;
    // The customer's own address is the job's delivery address only when the job has none.
    EXPECT_EQ(occurrences(text, "14 Kowhai Street"), 0);
    EXPECT_EQ(lineWith(text, "Work by"), "Work by : Ben Tarrant Checked by : " + kNobody + " Tested by :");
    EXPECT_TRUE(inOrder(text, {"Additional information : Bring the veil.", kRuledLine, "Job description : Bridal trial"}))
        << text;
}

TEST_F(JobSheetReportTest, ServiceItemsPrintOneTickLineEachInTableOrder)
{
    addMenuItems(1, "TRIM", {"Fringe", "Neckline", "Beard"});
    addMenuItems(2, "TRIM", {"Another company's item"});
    addSheetJob({.jobNo = "SMITH-9", .reason = "TRIM"});
    addSheetJob({.jobNo = "SMITH-10", .reason = "WASH"});  // a service without a menu
    addSheetJob({.jobNo = "SMITH-11"});                   // no standard service

    const std::string withItems = printedText({.iCoyCode = 1, .sCliCode = "SMITH", .sJobNo = "SMITH-9"});
    EXPECT_EQ(occurrences(withItems, kTickBox), 3) << withItems;
    EXPECT_TRUE(inOrder(withItems, {"Job description :", "Fringe " + kTickBox, "Neckline " + kTickBox, "Beard " + kTickBox}))
        << withItems;
    EXPECT_EQ(occurrences(withItems, "Another company's item"), 0);

    for (const char* jobNo : {"SMITH-10", "SMITH-11"}) {
        const std::string text = printedText({.iCoyCode = 1, .sCliCode = "SMITH", .sJobNo = jobNo});
        EXPECT_EQ(occurrences(text, kTickBox), 0) << jobNo << text;
    }
}

TEST_F(JobSheetReportTest, IncludedNotesPrintAtTheFootInTableOrderAndOnlyWhenAsked)
{
    for (const bool withNotes : {true, false}) {
        SCOPED_TRACE(withNotes);
        const std::string pdf = print({.iCoyCode = 1, .sCliCode = "SMITH", .sJobNo = "SMITH-2", .bIncNotes = withNotes});
        const std::string text = pdfText(pdf);
        for (const std::string& note : kCompanyOneNotes)
            EXPECT_EQ(occurrences(text, note), withNotes ? 1 : 0) << note;
        if (withNotes) {
            EXPECT_TRUE(inOrder(text, {"Wash and blow-dry " + kTickBox, kCompanyOneNotes[0], kCompanyOneNotes[1],
                                       kCompanyOneNotes[2]}))
                << text;
        }
        // Notes of other departments and companies never print.
        EXPECT_EQ(occurrences(text, "Payment is due"), 0);
        EXPECT_EQ(occurrences(text, "Walk-ins welcome."), 0);
        // At the foot of the page, within the bottom margin.
        const double ptPerMm = 72 / 25.4;
        for (const PdfWord& word : pdfWords(pdf, 1)) {
            if (word.text == "Deposits") {
                EXPECT_GT(word.box.top(), (297 - 10 - 26.5) * ptPerMm - 1);
                EXPECT_LT(word.box.bottom(), (297 - 10) * ptPerMm);
            }
        }
    }
}

TEST_F(JobSheetReportTest, LongNotesAndDescriptionWrapWithinThePageAndNothingIsCut)
{
    // Each as long as its column holds: 250 characters of numbered words.
    auto words = [](char letter) {
        QStringList list;
        for (int i = 1; list.join(u' ').size() + 5 <= 250; ++i)
            list << QStringLiteral("%1%2").arg(QChar::fromLatin1(letter)).arg(i, 3, 10, QChar(u'0'));
        return list;
    };
    const QStringList notes = words('n');
    const QStringList description = words('d');
    addSheetJob({.jobNo = "SMITH-9",
                 .reason = "CUT",
                 .notes = notes.join(u' ').toStdString(),
                 .description = description.join(u' ').toStdString()});
    const std::string pdf = print({.iCoyCode = 1, .sCliCode = "SMITH", .sJobNo = "SMITH-9", .bIncNotes = true});
    const std::string text = pdfText(pdf);

    std::map<std::string, QRectF> boxes;
    double firstRuledLineTop = 1e9;
    for (const PdfWord& word : pdfWords(pdf, 1)) {
        boxes[word.text] = word.box;
        if (word.text == kRuledLine)
            firstRuledLineTop = std::min(firstRuledLineTop, word.box.top());
    }
    const double rightMargin = (210 - 10) * 72 / 25.4;
    for (const QStringList* list : {&notes, &description}) {
        for (const QString& word : *list) {
            ASSERT_EQ(occurrences(text, word.toStdString() + " ") + occurrences(text, word.toStdString() + "\n"), 1)
                << word.toStdString() << text;
            EXPECT_LE(boxes[word.toStdString()].right(), rightMargin) << word.toStdString();
        }
    }
    // The ruled lines follow the whole of the notes, unprinted over; the description's label
    // follows the ruled lines.
    EXPECT_GE(firstRuledLineTop, boxes[notes.last().toStdString()].bottom());
    EXPECT_TRUE(inOrder(text, {notes.last().toStdString(), kRuledLine, "Job description :",
                               description.last().toStdString(), "Consultation " + kTickBox, kCompanyOneNotes[0]}))
        << text;
    EXPECT_EQ(occurrences(text, kRuledLine), 4);
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(JobSheetReportTest, OnlyTheCompanysCustomerJobItemsStaffAndNotesPrint)
{
    addSheetJob({.company = 2, .customer = "BAKER", .jobNo = "BAKER-9", .reason = "CUT", .empCode = "100",
                 .checkBy = "101"});  // 101 works in company 1 only

    const std::string text = printedText({.iCoyCode = 2, .sCliCode = "BAKER", .sJobNo = "BAKER-9", .bIncNotes = true});
    EXPECT_TRUE(inOrder(text, {"Job sheet for Hilltop Barbers", "Code/Name : BAKER Tom Baker", "Job card : BAKER-9",
                               "Clipper cut " + kTickBox, "Hot towel " + kTickBox, "Walk-ins welcome."}))
        << text;
    EXPECT_EQ(lineWith(text, "Work by"), "Work by : Aroha Wiremu Checked by : Tested by : " + kNobody);
    for (const std::string& absent : {std::string("Harbourside"), std::string("Consultation"), kCompanyOneNotes[0]})
        EXPECT_EQ(occurrences(text, absent), 0) << absent;

    // Company 2 reaches neither company 1's customer nor its job.
    const std::string other = printedText({.iCoyCode = 2, .sCliCode = "SMITH", .sJobNo = "SMITH-2"});
    EXPECT_EQ(lineWith(other, "Code/Name"), "Code/Name : Date opened :");
    EXPECT_EQ(lineWith(other, "Job card"), "Registration: Job card :");
}

}  // namespace
}  // namespace brevant::test
