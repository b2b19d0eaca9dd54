// The three booking lists printed into PDF files on a demo data folder and read back.

#include "support/PdfPages.h"

#include "data/DemoFolder.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "bookings/reports/BookingReports.h"
#include "support/TempFolder.h"
#include "core/DateValue.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>

namespace brevant::test {
namespace {

using reports::BookingReportKind;

// The demo bookings lie around kToday; kDay has none, so each test lists only its own.
const QDate kToday(2026, 12, 16);
const QDate kDay(2026, 12, 20);

struct Booking {
    const char* party = "Ann Example";
    const char* arrival = "09:30:00";
    const char* service = "";
    const char* server = "";
    const char* notes = "";
    int company = data::demo::kCompany;
    const char* type = "POS";
};

class BookingReportsTest : public ::testing::Test {
protected:
    BookingReportsTest() { useNewDemoFolder("data"); }

    // Makes a demo data folder of that name and works on it from now on.
    void useNewDemoFolder(const std::string& name)
    {
        data_ = folder / name;
        data::createDemoFolder(data_, core::engineDate(kToday));
    }
    const std::filesystem::path& dataFolder() const { return data_; }

    void add(const Booking& b, const QDate& day = kDay)
    {
        auto table = engine::Table::open(dataFolder(), "VRBOOKING");
        table->insert();
        const std::map<std::string, engine::Value> values = {
            {"COYCODE", engine::Value(b.company)}, {"PARTY", engine::Value(b.party)},
            {"ARRIVAL", engine::Value(b.arrival)}, {"BOOKDATE", core::dateValue(day)},
            {"SERVICE", engine::Value(b.service)}, {"SERVER", engine::Value(b.server)},
            {"NOTES", engine::Value(b.notes)},     {"TYPE", engine::Value(b.type)},
            {"REMDATE", core::dateValue(day.addDays(-730))}, {"REMTIME", engine::Value("00:00:00")},
            {"TABLESTAT", engine::Value("Open")}};
        for (const auto& [column, value] : values)
            table->setValue(column, value);
        table->post();
    }

    reports::BookingReportInput input(const QString& service = {}, const QString& server = {}) const
    {
        reports::BookingReportInput in;
        in.iCoyCode = data::demo::kCompany;
        in.dtReserve = kDay;
        in.sService = service;
        in.sServer = server;
        return in;
    }

    // The text of the report printed into a PDF file.
    std::string printed(BookingReportKind kind, const reports::BookingReportInput& in)
    {
        engine::SqlDatabase database(dataFolder());
        const auto report = reports::bookingReport(kind, database.folder(), in);
        const std::string pdf = (folder / "list.pdf").string();
        EXPECT_TRUE(report->printToPdf(QString::fromStdString(pdf)));
        return pdfText(pdf);
    }

    TempFolder folder;

private:
    std::filesystem::path data_;
};

TEST(ReportArrivalTime, PrintsTheArrivalOnATwelveHourClock)
{
    const struct {
        const char* arrival;
        const char* printed;
    } cases[] = {
        {"09:30:00", "09 : 30am"}, {"12:00:00", "12 : 00noon"}, {"12:15:00", "12 : 15pm"},
        {"14:05:00", "2 : 05pm"},  {"24:00:00", "12 midnight"}, {"0930", "09 : 30am"},
        {"1415", "2 : 15pm"},      {"9:30", "9 : 30am"},        {"00:05:00", "00 : 05am"},
        {"", ""},                  {"ab:cd:ef", ""},            {"x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports::reportArrivalTime(c.arrival).toStdString(), c.printed) << '"' << c.arrival << '"';
}

TEST(BookingReportKindNamed, KnowsTheCommandLineNamesOnly)
{
    EXPECT_EQ(reports::bookingReportKindNamed("by-date"), BookingReportKind::ByDate);
    EXPECT_EQ(reports::bookingReportKindNamed("by-reason"), BookingReportKind::ByReason);
    EXPECT_EQ(reports::bookingReportKindNamed("by-staff"), BookingReportKind::ByStaff);
    for (const char* other : {"", "by-Date", "date", "by-date "})
        EXPECT_EQ(reports::bookingReportKindNamed(other), std::nullopt) << other;
}

struct KindCase {
    BookingReportKind kind;
    const char* service;
    const char* server;
    std::vector<std::string> title;
    std::string total;
};

const KindCase kKinds[] = {
    {BookingReportKind::ByDate, "", "", {"Bookings list", "For bookings on : 20 December 2026"}, "Total bookings : "},
    {BookingReportKind::ByReason, "CUT", "", {"Bookings list", "For bookings on : 20 December 2026"},
     "Total bookings for this service : "},
    {BookingReportKind::ByStaff, "", "102", {"Bookings list", "Bookings on : 20 December 2026 for Carla Esposito"},
     "Total bookings for this staff member : "},
};

TEST_F(BookingReportsTest, EveryReportIsABookingReportOnA4WithItsPrinter)
{
    engine::SqlDatabase database(dataFolder());
    auto in = input("CUT", "102");
    in.iPrinter = 3;
    for (const KindCase& k : kKinds) {
        const auto report = reports::bookingReport(k.kind, database.folder(), in);
        EXPECT_EQ(report->caption, reports::bookingReportCaption());
        EXPECT_EQ(report->caption, "Booking");
        EXPECT_TRUE(report->printIfEmpty);
        EXPECT_EQ(report->printerIndex, 3);
        EXPECT_EQ(report->page.paperSizeMm(), QSizeF(210, 297));
        EXPECT_EQ(report->page.marginsMm, QMarginsF(12.7, 12.7, 12.7, 12.7));
    }
}

TEST_F(BookingReportsTest, AnEmptyDayPrintsTheTitlesAndATotalOfNought)
{
    for (const KindCase& k : kKinds) {
        const std::string text = printed(k.kind, input(k.service, k.server));
        auto expected = k.title;
        expected.push_back(k.total + "0");
        EXPECT_TRUE(inOrder(text, expected)) << text;
        EXPECT_EQ(pdfPageCount((folder / "list.pdf").string()), 1);
        EXPECT_EQ(pdfPageSize((folder / "list.pdf").string()).toSize(), QSize(595, 842));
    }
}

TEST_F(BookingReportsTest, ListsOnlyTheCompanysCounterBookingsOfTheDay)
{
    add({.party = "Kept Booking", .service = "CUT", .server = "102"});
    add({.party = "Other Company", .service = "CUT", .server = "102", .company = data::demo::kOtherCompany});
    add({.party = "Job Booking", .service = "CUT", .server = "102", .type = "JOB"});
    add({.party = "Next Day", .service = "CUT", .server = "102"}, kDay.addDays(1));
    for (const KindCase& k : kKinds) {
        const std::string text = printed(k.kind, input(k.service, k.server));
        EXPECT_EQ(occurrences(text, "Kept Booking"), 1) << text;
        for (const char* other : {"Other Company", "Job Booking", "Next Day"})
            EXPECT_EQ(occurrences(text, other), 0) << other << '\n' << text;
        EXPECT_NE(text.find(k.total + "1"), std::string::npos) << text;
    }
}

TEST_F(BookingReportsTest, DateReportPrintsTheArrivalHeaderWheneverTheArrivalChangesFromTheRowBefore)
{
    const struct {
        std::vector<const char*> arrivals;  // in the order the rows are added
        int headers;
    } cases[] = {
        {{"09:30:00", "10:00:00", "09:30:00"}, 2},
        {{"09:30:00", "09:30:00", "10:00:00"}, 2},
    };
    int folders = 0;
    for (const auto& c : cases) {
        useNewDemoFolder("data" + std::to_string(++folders));
        for (const char* arrival : c.arrivals)
            add({.arrival = arrival});
        // Printed twice: the count starts again with every printing.
        for (int printing = 0; printing < 2; ++printing) {
            const std::string text = printed(BookingReportKind::ByDate, input());
            EXPECT_EQ(occurrences(text, "Arrival time :"), c.headers) << text;
            EXPECT_TRUE(inOrder(text, {"Arrival time : 09 : 30am", "Name : Ann Example"})) << text;
            EXPECT_NE(text.find("Arrival time : 10 : 00am"), std::string::npos) << text;
            EXPECT_NE(text.find("Total bookings : 3"), std::string::npos) << text;
        }
    }
}

TEST_F(BookingReportsTest, EveryListRunsByArrivalTimeThenInTheOrderSaved)
{
    add({.party = "Late Client", .arrival = "15:30:00", .service = "CUT", .server = "102"});
    add({.party = "Ten First", .arrival = "10:00:00", .service = "CUT", .server = "102"});
    add({.party = "Early Client", .arrival = "09:30:00", .service = "CUT", .server = "102"});
    add({.party = "Ten Second", .arrival = "10:00:00", .service = "CUT", .server = "102"});
    const std::vector<std::string> order = {"Name : Early Client", "Name : Ten First", "Name : Ten Second",
                                            "Name : Late Client"};
    for (const KindCase& k : kKinds) {
        const std::string text = printed(k.kind, input(k.service, k.server));
        EXPECT_TRUE(inOrder(text, order)) << text;
        EXPECT_NE(text.find(k.total + "4"), std::string::npos) << text;
    }

    const std::string byDate = printed(BookingReportKind::ByDate, input());
    EXPECT_TRUE(inOrder(byDate, {"Arrival time : 09 : 30am", "Early Client", "Arrival time : 10 : 00am", "Ten First",
                                 "Ten Second", "Arrival time : 3 : 30pm", "Late Client"}))
        << byDate;
    EXPECT_EQ(occurrences(byDate, "Arrival time :"), 3) << byDate;
}

TEST_F(BookingReportsTest, AnArrivalHeaderPrintsOnThePageOfItsFirstBooking)
{
    // Eight arrival times fill more than a page; one header falls where it fits but its
    // booking does not.
    for (int hour = 8; hour < 16; ++hour) {
        const std::string arrival = QString("%1:00:00").arg(hour, 2, 10, QChar('0')).toStdString();
        add({.party = "Hourly Client", .arrival = arrival.c_str()});
    }
    const std::string all = printed(BookingReportKind::ByDate, input());
    EXPECT_EQ(occurrences(all, "Arrival time :"), 8) << all;
    const std::string pdf = (folder / "list.pdf").string();
    ASSERT_GE(pdfPageCount(pdf), 2);
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        const std::string text = pdfText(pdf, page);
        const size_t lastHeader = text.rfind("Arrival time :");
        if (lastHeader != std::string::npos) {
            EXPECT_NE(text.find("Name : Hourly Client", lastHeader), std::string::npos) << "page " << page << '\n' << text;
        }
    }
}

// The words of the booking's notes on the first page: right of the "Notes :" label, from its
// line down to the total.
std::vector<PdfWord> notesWords(const std::string& pdf)
{
    const std::vector<PdfWord> words = pdfWords(pdf, 1);
    double notesTop = -1;
    double totalTop = 1e9;
    for (const PdfWord& word : words) {
        if (word.text == "Notes" && notesTop < 0)
            notesTop = word.box.top();
        if (word.text == "Total")
            totalTop = word.box.top();
    }
    const double valueLeft = (12.7 + 30) * 72 / 25.4;  // well right of the label
    std::vector<PdfWord> notes;
    for (const PdfWord& word : words)
        if (word.box.top() >= notesTop - 1 && word.box.top() < totalTop - 1 && word.box.left() > valueLeft)
            notes.push_back(word);
    return notes;
}

TEST_F(BookingReportsTest, LongNotesWrapWithinTheRightMargin)
{
    // Notes hold at most 250 characters.
    const QString digits = QString("0123456789").repeated(25);
    const QString words = QString("appointment ").repeated(20).trimmed();
    const QString mixed = "see " + QString("abcdefghijklmnopqrstuvwxyz").repeated(8) + " before the cut";
    const struct {
        const char* name;
        QString notes;
        bool wordsWhole;  // wrapped only at blanks
    } cases[] = {
        {"one unbroken word", digits, false},
        {"many words", words, true},
        {"words and an unbroken one", mixed, false},
    };
    const double rightMargin = (210 - 12.7) * 72 / 25.4;
    int folders = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useNewDemoFolder("notes" + std::to_string(++folders));
        const std::string notes = c.notes.toStdString();
        add({.notes = notes.c_str()});
        printed(BookingReportKind::ByDate, input());
        const std::vector<PdfWord> printedNotes = notesWords((folder / "list.pdf").string());
        ASSERT_FALSE(printedNotes.empty());
        std::set<double> lineTops;
        QStringList texts;
        for (const PdfWord& word : printedNotes) {
            EXPECT_LE(word.box.right(), rightMargin + 0.5) << word.text;
            lineTops.insert(std::round(word.box.top()));
            texts << QString::fromStdString(word.text);
        }
        EXPECT_GE(lineTops.size(), 3u);
        // Nothing lost: the note's text in order, broken only where the lines end.
        EXPECT_EQ(texts.join("").toStdString(), QString(c.notes).remove(' ').toStdString());
        if (c.wordsWhole) {
            EXPECT_EQ(texts.join(' ').toStdString(), notes);
        }
    }
}

TEST_F(BookingReportsTest, StaffLineNamesTheAssignedStaffMember)
{
    add({.party = "Carla's Client", .server = "102"});
    add({.party = "Nobody's Client", .arrival = "10:00:00"});
    add({.party = "Stranger's Client", .arrival = "11:00:00", .server = "999"});
    const std::string text = printed(BookingReportKind::ByDate, input());
    EXPECT_TRUE(inOrder(text, {"Carla's Client", "Staff : Carla Esposito", "Nobody's Client",
                               "No staff member assigned.", "Stranger's Client", "No staff member assigned."}))
        << text;
    EXPECT_EQ(occurrences(text, "Staff : "), 1) << text;
}

TEST_F(BookingReportsTest, ServiceLineShowsTheCodeAndTheCompanysDescriptionAndNotesASetService)
{
    const struct {
        const char* service;
        const char* line;
        bool setService;
    } cases[] = {
        {"CUT", "Service : CUT Cut and style", true},      // has a standard menu
        {"WASH", "Service : WASH Wash and blow-dry", false},
        {"SHAVE", "Service : SHAVE", false},  // a service of the other company only
        {"REPAIR", "Service : REPAIR", false},  // not a counter service
        {"NONE", "Service : NONE", false},
    };
    auto services = engine::Table::open(dataFolder(), "VRSERVICE");
    services->insert();
    for (const auto& [column, value] : std::map<std::string, engine::Value>{
             {"COYCODE", engine::Value(data::demo::kCompany)}, {"SERVCODE", engine::Value("REPAIR")},
             {"SERVDESCR", engine::Value("Workshop repair")}, {"HASMENU", engine::Value(1)},
             {"SERVTYPE", engine::Value("JOB")}})
        services->setValue(column, value);
    services->post();
    services.reset();
    for (const auto& c : cases)
        add({.party = c.service, .service = c.service});
    const std::string text = printed(BookingReportKind::ByDate, input());
    for (const auto& c : cases) {
        const size_t at = text.find(std::string("Name : ") + c.service);
        ASSERT_NE(at, std::string::npos) << text;
        const std::string booking = text.substr(at, text.find("Notes :", at) - at);
        EXPECT_NE(booking.find(std::string(c.line) + "\n"), std::string::npos) << booking;
        EXPECT_EQ(occurrences(booking, "Set service."), c.setService ? 1 : 0) << booking;
    }
    EXPECT_EQ(occurrences(text, "Traditional wet shave"), 0) << text;
    EXPECT_EQ(occurrences(text, "Workshop repair"), 0) << text;
}

TEST_F(BookingReportsTest, ReasonReportListsTheExactReasonUnderItsHeader)
{
    add({.party = "Cut One", .service = "CUT", .server = "102"});
    add({.party = "Colour One", .service = "COLOUR"});
    add({.party = "Cut Two", .arrival = "14:05:00", .service = "CUT"});

    const std::string text = printed(BookingReportKind::ByReason, input("CUT"));
    EXPECT_TRUE(inOrder(text, {"For bookings on : 20 December 2026", "Service : CUT Cut and style", "Cut One",
                               "Arrival : 09 : 30am", "Set service.", "Staff : Carla Esposito", "Cut Two",
                               "Arrival : 2 : 05pm", "No staff member assigned.",
                               "Total bookings for this service : 2"}))
        << text;
    EXPECT_EQ(occurrences(text, "Service : CUT"), 1) << text;
    EXPECT_EQ(occurrences(text, "Colour One"), 0) << text;

    for (const char* partOfTheCode : {"CU", "cut", "CUT%"}) {
        const std::string none = printed(BookingReportKind::ByReason, input(partOfTheCode));
        EXPECT_NE(none.find("Total bookings for this service : 0"), std::string::npos) << partOfTheCode << '\n' << none;
        EXPECT_EQ(occurrences(none, "Cut One"), 0) << partOfTheCode;
    }
}

TEST_F(BookingReportsTest, StaffReportNamesTheStaffMemberAndListsTheirBookingsOnly)
{
    add({.party = "Carla One", .service = "CUT", .server = "102"});
    add({.party = "Ben One", .service = "CUT", .server = "101"});
    add({.party = "Carla Two", .arrival = "12:00:00", .service = "WASH", .server = "102"});

    const std::string text = printed(BookingReportKind::ByStaff, input({}, "102"));
    EXPECT_TRUE(inOrder(text, {"Bookings on : 20 December 2026 for Carla Esposito", "Service : CUT Cut and style",
                               "Name : Carla One", "Arrival : 09 : 30am", "Set service.",
                               "Service : WASH Wash and blow-dry", "Name : Carla Two", "Arrival : 12 : 00noon",
                               "Total bookings for this staff member : 2"}))
        << text;
    EXPECT_EQ(occurrences(text, "Ben One"), 0);
    EXPECT_EQ(occurrences(text, "Staff : "), 0);

    const std::string ben = printed(BookingReportKind::ByStaff, input({}, "101"));
    EXPECT_NE(ben.find("Bookings on : 20 December 2026 for Ben Tarrant"), std::string::npos) << ben;
    EXPECT_NE(ben.find("Total bookings for this staff member : 1"), std::string::npos) << ben;

    for (const char* partOfTheId : {"10", "1"}) {
        const std::string none = printed(BookingReportKind::ByStaff, input({}, partOfTheId));
        EXPECT_NE(none.find("Total bookings for this staff member : 0"), std::string::npos) << none;
    }
}

TEST_F(BookingReportsTest, NamesAndNotesWithAccentsAndQuotesPrintAsTyped)
{
    const char* notes = "Crème brûlée for Zoë — \"no nuts\"; it's O'Brien's ' OR 1=1 -- birthday, "
                        "and this note goes on long enough to need a second line on the page";
    add({.party = "Zoë \"Zed\" O'Brien", .notes = notes});
    const std::string text = printed(BookingReportKind::ByDate, input());
    EXPECT_NE(text.find("Name : Zoë \"Zed\" O'Brien"), std::string::npos) << text;
    EXPECT_TRUE(inOrder(text, {"Notes : Crème brûlée for Zoë — \"no nuts\"; it's O'Brien's ' OR 1=1 --",
                               "second line on the page", "Total bookings : 1"}))
        << text;
}

}  // namespace
}  // namespace brevant::test
