// The program run as a command that prints a booking list, the way a nightly job runs it:
// without a display and without a sign-in.

#include "app/ReportCommand.h"
#include "data/DemoFolder.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "jobs/reports/JobSheetReport.h"
#include "jobs/reports/JobTicketReport.h"
#include "bookings/reports/BookingReports.h"
#include "support/PdfPages.h"
#include "reports/PrinterList.h"
#include "stock/reports/StockListReport.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"
#include "core/DateValue.h"

#include <QProcess>
#include <QThread>
#include <QUuid>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace brevant::test {
namespace {

const QString kProgram = QStringLiteral(BREVANT_TOOLS_DIR) + "/brevant-bookings";
const QDate kToday(2026, 12, 16);

// Runs the program with no display and no Qt platform chosen.
ProcessResult runCommand(const QStringList& arguments)
{
    return finishProcess(*startWithoutDisplay(kProgram, arguments), 60000);
}

// Where the PDF queue that scripts/start-print-server sets up writes each printed job.
const std::filesystem::path kQueueOutput = "/var/spool/brevant-pdf";

std::set<std::filesystem::path> queueFiles()
{
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kQueueOutput, error))
        files.insert(entry.path());
    return files;
}

// The complete PDF, not among `earlier`, that the queue wrote with `token` in its text.
std::filesystem::path waitForQueueOutput(const std::set<std::filesystem::path>& earlier, const std::string& token)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& file : queueFiles()) {
            if (earlier.count(file) || file.extension() != ".pdf")
                continue;
            const QString path = QString::fromStdString(file.string());
            if (runProcess("pdfinfo", {path}).exitCode != 0)
                continue;  // still being written
            if (runProcess("pdftotext", {path, "-"}).out.find(token) != std::string::npos)
                return file;
        }
        QThread::msleep(200);
    }
    return {};
}

// Every file of the folder with its contents.
std::map<std::string, std::string> folderContents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        contents[entry.path().filename().string()] = fileBytes(entry.path());
    return contents;
}

class ReportCommandTest : public ::testing::Test {
protected:
    ReportCommandTest() { data::createDemoFolder(data(), core::engineDate(kToday)); }

    std::filesystem::path data() const { return folder / "data"; }
    QString dataArg() const { return QString::fromStdString(data().string()); }
    QString pdfArg() const { return QString::fromStdString(pdf().string()); }
    std::filesystem::path pdf() const { return folder / "list.pdf"; }

    // The text the bookings screen's report prints for the same list.
    std::string screenText(reports::BookingReportKind kind, const QString& service, const QString& server)
    {
        engine::SqlDatabase database(data());
        reports::BookingReportInput input;
        input.iCoyCode = data::demo::kCompany;
        input.dtReserve = kToday;
        input.sService = service;
        input.sServer = server;
        const auto report = reports::bookingReport(kind, database.folder(), input);
        const std::string path = (folder / "screen.pdf").string();
        EXPECT_TRUE(report->printToPdf(QString::fromStdString(path)));
        return pdfText(path);
    }

    // Adds a counter booking of the company on the listed day.
    void addBooking(const std::string& party, const std::string& server, const std::string& arrival)
    {
        auto table = engine::Table::open(data(), "VRBOOKING");
        table->insert();
        const std::map<std::string, engine::Value> values = {
            {"COYCODE", engine::Value(data::demo::kCompany)}, {"PARTY", engine::Value(party)},
            {"ARRIVAL", engine::Value(arrival)},              {"BOOKDATE", core::dateValue(kToday)},
            {"SERVER", engine::Value(server)},                {"TYPE", engine::Value("POS")},
            {"SERVICE", engine::Value("")},                   {"NOTES", engine::Value("")},
            {"REMDATE", core::dateValue(kToday.addDays(-730))}, {"REMTIME", engine::Value("00:00:00")},
            {"TABLESTAT", engine::Value("Open")}};
        for (const auto& [column, value] : values)
            table->setValue(column, value);
        table->post();
    }

    TempFolder folder;
};

TEST(IsReportCommand, TheWordReportOutsideAnOptionsValueAsksForAReport)
{
    EXPECT_TRUE(app::isReportCommand({"--data", "d", "report", "by-date"}));
    EXPECT_TRUE(app::isReportCommand({"report"}));
    EXPECT_TRUE(app::isReportCommand({"--data", "d", "job-sheet", "--job", "SMITH-1"}));
    EXPECT_TRUE(app::isReportCommand({"job-label"}));
    EXPECT_FALSE(app::isReportCommand({"--data", "job-label"}));
    EXPECT_FALSE(app::isReportCommand({}));
    EXPECT_FALSE(app::isReportCommand({"--data", "d"}));
    EXPECT_FALSE(app::isReportCommand({"--data", "report"}));  // a data folder named so opens the windows
    EXPECT_FALSE(app::isReportCommand({"--data=report"}));
}

TEST(ProgramCommandLine, HelpAndVersionPrintWithoutADisplayOrADataFolder)
{
    const struct {
        QStringList arguments;
        std::vector<std::string> printed;
    } cases[] = {
        {{"--help"}, {"Usage: brevant-bookings [--data DIR]", "brevant-bookings --data DIR report by-date", "--version"}},
        {{"-h"}, {"Usage: brevant-bookings [--data DIR]"}},
        {{"--data", "/no/such/folder", "--help"}, {"Usage: brevant-bookings [--data DIR]"}},
        {{"report", "by-date", "--help"}, {"Usage: brevant-bookings [--data DIR]"}},
        {{"--version"}, {"Brevant Bookings module V 7.6\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = runCommand(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(inOrder(result.out, c.printed)) << result.out;
        EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(runCommand({"--version"}).out, "Brevant Bookings module V 7.6\n");
}

TEST_F(ReportCommandTest, AListThatCannotBeWrittenShowsOnlyTheProgramsMessage)
{
    const QString unwritable = QString::fromStdString((folder / "missing" / "list.pdf").string());
    const auto result =
        runCommand({"--data", dataArg(), "report", "by-date", "--date", "2026-12-16", "--pdf", unwritable});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "The PDF file \"" + unwritable.toStdString() + "\" could not be written.\n");
    EXPECT_EQ(result.out, "");
}

TEST_F(ReportCommandTest, WritesEachListToAPdfFileAsTheScreenPrintsItAndLeavesTheDataAlone)
{
    const struct {
        QStringList arguments;
        reports::BookingReportKind kind;
        QString service;
        QString server;
        std::vector<std::string> expected;
    } cases[] = {
        {{"report", "by-date"}, reports::BookingReportKind::ByDate, "", "",
         {"Bookings list", "For bookings on : 16 December 2026", "Arrival time : 09 : 00am", "Name : Mere Jones",
          "Name : Sue Walker", "Total bookings : 4"}},
        {{"report", "by-reason", "--reason", "CUT"}, reports::BookingReportKind::ByReason, "CUT", "",
         {"For bookings on : 16 December 2026", "Service : CUT Cut and style", "Name : Liam Park",
          "Total bookings for this service : 1"}},
        {{"report", "by-staff", "--staff=102"}, reports::BookingReportKind::ByStaff, "", "102",
         {"Bookings on : 16 December 2026 for Carla Esposito", "Name : Hemi Ngata",
          "Total bookings for this staff member : 1"}},
    };
    const auto before = folderContents(data());
    for (const auto& c : cases) {
        std::filesystem::remove(pdf());
        const auto result =
            runCommand(QStringList{"--data", dataArg()} + c.arguments + QStringList{"--date", "2026-12-16", "--pdf", pdfArg()});
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(pdf().string()), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("1 page"), std::string::npos) << result.out;
        const std::string text = pdfText(pdf().string());
        EXPECT_TRUE(inOrder(text, c.expected)) << text;
        EXPECT_EQ(occurrences(text, "Ray Baker"), 0) << "the other company's booking";
        EXPECT_EQ(text, screenText(c.kind, c.service, c.server));
    }
    EXPECT_EQ(folderContents(data()), before);
}

TEST_F(ReportCommandTest, AWrongCommandLineGivesItsUsage)
{
    const QStringList pdfOut{"--pdf", pdfArg()};
    const struct {
        QStringList arguments;  // after --data DIR
        const char* message;
    } cases[] = {
        {QStringList{"report", "by-date"} + pdfOut, "--date"},
        {QStringList{"report", "by-date", "--date", "16/12/2026"} + pdfOut, "\"16/12/2026\" is not a date"},
        {QStringList{"report", "by-date", "--date", "2026-02-30"} + pdfOut, "\"2026-02-30\" is not a date"},
        {QStringList{"report", "by-date", "--date"} + pdfOut, "--date needs a value"},
        {QStringList{"report", "by-reason", "--date", "2026-12-16"} + pdfOut, "--reason"},
        {QStringList{"report", "by-reason", "--reason", " ", "--date", "2026-12-16"} + pdfOut, "--reason"},
        {QStringList{"report", "by-staff", "--date", "2026-12-16"} + pdfOut, "--staff"},
        {QStringList{"report", "by-date", "--date", "2026-12-16", "--printer", "Any"} + pdfOut, "either --pdf"},
        {{"report", "by-date", "--date", "2026-12-16"}, "either --pdf"},
        {QStringList{"report", "by-week", "--date", "2026-12-16"} + pdfOut, "\"by-week\""},
        {QStringList{"report", "--date", "2026-12-16"} + pdfOut, "by-date, by-reason, by-staff or stock-list"},
        {QStringList{"report", "by-date", "extra", "--date", "2026-12-16"} + pdfOut, "\"extra\""},
        {QStringList{"report", "by-date", "--colour", "red", "--date", "2026-12-16"} + pdfOut, "\"--colour\""},
    };
    for (const auto& c : cases) {
        const auto result = runCommand(QStringList{"--data", dataArg()} + c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage: brevant-bookings"), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(pdf()));
    }
}

TEST_F(ReportCommandTest, AFolderThatIsNotADataFolderOrAnUnknownPrinterIsNamed)
{
    const QString empty = QString::fromStdString((folder / "empty").string());
    std::filesystem::create_directory(folder / "empty");
    const QStringList list{"report", "by-date", "--date", "2026-12-16"};
    const struct {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {QStringList{"--data", empty} + list + QStringList{"--pdf", pdfArg()},
         "is not a data folder: it has no control table"},
        {QStringList{"--data", empty + "/missing"} + list + QStringList{"--pdf", pdfArg()}, "does not exist"},
        {QStringList{"--data", dataArg()} + list + QStringList{"--printer", "No Such Printer 7"},
         "The printer \"No Such Printer 7\" is not installed"},
        {QStringList{"--data", dataArg()} + list + QStringList{"--pdf", dataArg() + "/list.pdf"},
         "into the data folder"},
    };
    const auto before = folderContents(data());
    for (const auto& c : cases) {
        const auto result = runCommand(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf()));
    EXPECT_EQ(folderContents(data()), before);
}

TEST_F(ReportCommandTest, PrintsOnANamedPrinter)
{
    // The PDF queue that scripts/start-print-server sets up.
    const QString queue = "BrevantPDF";
    if (reports::printerIndexOf(queue) < 0 && qEnvironmentVariableIsSet("BREVANT_REQUIRE_PRINT_QUEUE"))
        FAIL() << "No printer queue " << queue.toStdString() << ": scripts/start-print-server did not set it up";
    if (reports::printerIndexOf(queue) < 0)
        GTEST_SKIP() << "No printer queue " << queue.toStdString() << ": run scripts/start-print-server as root";
    // Every list comes out of the queue under the same job title; a booking named with a fresh
    // token tells this job's pages from those of other runs.
    const std::string token = "Client" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString();
    addBooking(token, "101", "12:00:00");
    const auto queued = queueFiles();
    const auto before = folderContents(data());
    const auto result = runCommand(
        {"--data", dataArg(), "report", "by-staff", "--staff", "101", "--date", "2026-12-16", "--printer", queue});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("Printed 1 page(s) on BrevantPDF"), std::string::npos) << result.out;
    EXPECT_EQ(folderContents(data()), before);

    const std::filesystem::path printed = waitForQueueOutput(queued, token);
    ASSERT_FALSE(printed.empty()) << "no page with " << token << " came out of the queue into " << kQueueOutput;
    EXPECT_EQ(pdfPageCount(printed.string()), 1);
    const std::string text = pdfText(printed.string());
    EXPECT_TRUE(inOrder(text, {"Bookings on : 16 December 2026 for Ben Tarrant", "Name : Mere Jones",
                               "Name : Liam Park", "Name : " + token, "Total bookings for this staff member : 3"}))
        << text;
    std::filesystem::remove(printed);
}

TEST_F(ReportCommandTest, AMissingBookingsTableGivesTheEnginesMessage)
{
    for (const auto& entry : std::filesystem::directory_iterator(data()))
        if (QString::fromStdString(entry.path().filename().string()).startsWith("vrbooking", Qt::CaseInsensitive))
            std::filesystem::remove(entry.path());
    const auto result = runCommand({"--data", dataArg(), "report", "by-date", "--date", "2026-12-16", "--pdf", pdfArg()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(QString::fromStdString(result.err).indexOf("vrbooking", 0, Qt::CaseInsensitive), -1) << result.err;
    EXPECT_FALSE(std::filesystem::exists(pdf()));
}

TEST_F(ReportCommandTest, ATableThatFailsWhileTheListIsDrawnLeavesNoPdf)
{
    // The services are read booking by booking, after the list has started printing.
    for (const auto& entry : std::filesystem::directory_iterator(data()))
        if (QString::fromStdString(entry.path().filename().string()).compare("vrservice.dbf", Qt::CaseInsensitive) == 0)
            std::filesystem::resize_file(entry.path(), 40);
    const auto result = runCommand({"--data", dataArg(), "report", "by-date", "--date", "2026-12-16", "--pdf", pdfArg()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(QString::fromStdString(result.err).indexOf("vrservice", 0, Qt::CaseInsensitive), -1) << result.err;
    EXPECT_FALSE(std::filesystem::exists(pdf()));
    EXPECT_FALSE(std::filesystem::exists(pdf().string() + ".part"));
}

// The text the job screen's sheet or label prints for the same job, and the folder is the same.
std::string jobScreenText(const std::filesystem::path& data, const std::filesystem::path& pdf, const QString& jobNo,
                          std::optional<jobs::JobTicketKind> ticket, bool notes)
{
    engine::SqlDatabase database(data);
    std::unique_ptr<reports::Report> report;
    if (ticket) {
        jobs::JobTicketInput input;
        input.iCoyCode = data::demo::kCompany;
        input.sJobNo = jobNo;
        report = jobs::jobTicketReport(*ticket, database.folder(), input);
    } else {
        jobs::JobSheetInput input;
        input.iCoyCode = data::demo::kCompany;
        input.sCliCode = jobNo.section(u'-', 0, 0);
        input.sJobNo = jobNo;
        input.bIncNotes = notes;
        report = jobs::jobSheetReport(database.folder(), input);
    }
    EXPECT_TRUE(report->printToPdf(QString::fromStdString(pdf.string())));
    return pdfText(pdf.string());
}

TEST_F(ReportCommandTest, JobSheetsAndLabelsAreWrittenAsTheScreensPrintThem)
{
    struct Case {
        QStringList arguments;
        std::optional<jobs::JobTicketKind> ticket;
        bool notes;
        std::string expected;  // one text the printout must hold
    };
    const std::map<std::string, std::string> before = folderContents(data());
    std::vector<Case> cases = {
        {{"job-sheet", "--job", "SMITH-1"}, std::nullopt, false, "Job card : SMITH-1"},
        {{"job-sheet", "--job", "JONES-1", "--notes"}, std::nullopt, true, "Job card : JONES-1"},
    };
    for (const QString& name : jobs::jobTicketKindNames())
        cases.push_back({{"job-label", "--job", "SMITH-1", "--label", name}, jobs::jobTicketKindNamed(name), false,
                         "SMITH-1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        std::filesystem::remove(pdf());
        const auto result = runCommand(QStringList{"--data", dataArg()} + c.arguments + QStringList{"--pdf", pdfArg()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_NE(result.out.find("Wrote"), std::string::npos) << result.out;
        const std::string printed = pdfText(pdf().string());
        EXPECT_NE(printed.find(c.expected), std::string::npos) << printed;
        EXPECT_EQ(printed, jobScreenText(data(), folder / "screen.pdf", c.arguments[2], c.ticket, c.notes));
        EXPECT_FALSE(std::filesystem::exists(pdf().string() + ".part"));
    }
    EXPECT_EQ(folderContents(data()), before);
}

TEST_F(ReportCommandTest, AJobCodeThatNamesNoJobOfTheCompanyExitsOneNamingIt)
{
    // BAKER-1 is a job of the other company.
    for (const QString& job : {QStringLiteral("NOPE-9"), QStringLiteral("BAKER-1"), QStringLiteral("O'Brien%-1")}) {
        for (const QStringList& command : {QStringList{"job-sheet"}, QStringList{"job-label", "--label", "ql-62x30"}}) {
            SCOPED_TRACE((command.join(' ') + " " + job).toStdString());
            const auto result =
                runCommand(QStringList{"--data", dataArg()} + command + QStringList{"--job", job, "--pdf", pdfArg()});
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err, "There is no job \"" + job.toStdString() + "\".\n");
            EXPECT_FALSE(std::filesystem::exists(pdf()));
            EXPECT_FALSE(std::filesystem::exists(pdf().string() + ".part"));
        }
    }
}

TEST_F(ReportCommandTest, AWrongJobCommandLineGivesItsUsage)
{
    const struct {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {{"job-sheet", "--pdf", "x.pdf"}, "The option --job CODE is needed."},
        {{"job-sheet", "--job", " ", "--pdf", "x.pdf"}, "The option --job CODE is needed."},
        {{"job-label", "--job", "SMITH-1", "--pdf", "x.pdf"}, "The option --label SIZE is needed: ql-29x30|"},
        {{"job-label", "--job", "SMITH-1", "--label", "a4", "--pdf", "x.pdf"}, "Unknown label \"a4\": ql-29x30|"},
        {{"job-label", "--job", "SMITH-1", "--label", "ql-62x30", "--notes", "--pdf", "x.pdf"},
         "The option --notes does not go with job-label."},
        {{"job-sheet", "--job", "SMITH-1", "--notes=yes", "--pdf", "x.pdf"}, "The option --notes takes no value."},
        {{"job-sheet", "--job", "SMITH-1", "--date", "2026-12-16", "--pdf", "x.pdf"},
         "The option --date does not go with job-sheet."},
        {{"report", "by-date", "--date", "2026-12-16", "--job", "SMITH-1", "--pdf", "x.pdf"},
         "The option --job does not go with report."},
        {{"job-sheet", "extra", "--job", "SMITH-1", "--pdf", "x.pdf"}, "Unknown word \"extra\"."},
        {{"job-sheet", "--job", "SMITH-1"}, "Give either --pdf FILE or --printer NAME."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = runCommand(QStringList{"--data", dataArg()} + c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
        EXPECT_NE(result.err.find("job-label --job CODE --label"), std::string::npos) << result.err;
    }
}

TEST_F(ReportCommandTest, TheStockListIsWrittenAsTheMaterialsListPrintsIt)
{
    struct Case {
        QStringList options;
        QString line;
        bool nonStock;
        std::vector<std::string> listed;     // stock codes that must be printed
        std::vector<std::string> notListed;  // and some that must not
    };
    const Case cases[] = {
        {{}, "", false, {"SH-ARGAN-250", "NP-RED-15", "GV-50"}, {}},
        {{"--line", "NAIL"}, "NAIL", false, {"NP-RED-15", "NT-FILE"}, {"SH-ARGAN-250", "GV-50"}},
        {{"--non-stock"}, "", true, {"GV-50", "SV-CONSULT"}, {"SH-ARGAN-250", "NP-RED-15"}},
    };
    const std::map<std::string, std::string> before = folderContents(data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        std::filesystem::remove(pdf());
        const auto result = runCommand(QStringList{"--data", dataArg(), "report", "stock-list"} + c.options +
                                       QStringList{"--pdf", pdfArg()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::string printed = pdfText(pdf().string());
        for (const std::string& code : c.listed)
            EXPECT_NE(printed.find(code), std::string::npos) << code;
        for (const std::string& code : c.notListed)
            EXPECT_EQ(printed.find(code), std::string::npos) << code;

        engine::SqlDatabase database(data());
        stock::StockListInput input;
        input.iCoyCode = data::demo::kCompany;
        input.list = stock::printedStockList(c.line, c.nonStock);
        const std::string screen = (folder / "screen.pdf").string();
        ASSERT_TRUE(stock::stockListReport(database.folder(), input)->printToPdf(QString::fromStdString(screen)));
        EXPECT_EQ(printed, pdfText(screen));
    }
    EXPECT_EQ(folderContents(data()), before);
}

TEST_F(ReportCommandTest, AStockListOfNoLineOrOfNoItemsWritesNothing)
{
    const struct {
        QStringList options;
        std::string message;
    } cases[] = {
        {{"--line", "BOGUS"}, "There is no stock line \"BOGUS\".\n"},
        {{"--line", "HAIR", "--non-stock"}, "Nothing to print: the list is empty.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const auto result = runCommand(QStringList{"--data", dataArg(), "report", "stock-list"} + c.options +
                                       QStringList{"--pdf", pdfArg()});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.message);
        EXPECT_FALSE(std::filesystem::exists(pdf()));
        EXPECT_FALSE(std::filesystem::exists(pdf().string() + ".part"));
    }
    const auto wrong = runCommand({"--data", dataArg(), "report", "stock-list", "--date", "2026-12-16", "--pdf", pdfArg()});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err.rfind("The option --date does not go with report stock-list.", 0), 0u) << wrong.err;
}

}  // namespace
}  // namespace brevant::test
