#include "app/ReportCommand.h"

#include "app/CommandLine.h"
#include "app/DataFolderChoice.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "jobs/model/JobLookups.h"
#include "jobs/reports/JobSheetReport.h"
#include "jobs/reports/JobTicketReport.h"
#include "bookings/reports/BookingReports.h"
#include "reports/PrinterList.h"
#include "stock/model/StockLineLookup.h"
#include "stock/reports/StockListReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <map>

namespace brevant::app {

namespace {

const QStringList kValueOptions = {"--data", "--date", "--reason", "--staff", "--job",
                                   "--label", "--line", "--pdf", "--printer"};
const QStringList kFlagOptions = {"--notes", "--non-stock"};
// The words that name what to print, before any other word.
const QStringList kCommands = {"report", "job-sheet", "job-label"};

// What is printed, as the command line names it.
struct Printout {
    std::optional<reports::BookingReportKind> bookingList;
    QDate day;
    std::optional<jobs::JobTicketKind> ticket;  // job-label
    bool jobSheet = false;
    bool stockList = false;
};

// The options a command may be given besides --data, --pdf and --printer.
QStringList optionsOf(const QString& command, const QString& list)
{
    if (command == QLatin1String("report") && list == QLatin1String("stock-list"))
        return {"--line", "--non-stock"};
    if (command == QLatin1String("report"))
        return {"--date", "--reason", "--staff"};
    if (command == QLatin1String("job-sheet"))
        return {"--job", "--notes"};
    return {"--job", "--label"};
}

QString listProblem(const CommandLine& line, Printout& printout)
{
    if (line.words.size() < 2)
        return QStringLiteral("Name the list: by-date, by-reason, by-staff or stock-list.");
    if (line.words.size() > 2)
        return QStringLiteral("Unknown word \"%1\".").arg(line.words[2]);
    printout.stockList = line.words[1] == QLatin1String("stock-list");
    if (printout.stockList)
        return {};
    printout.bookingList = reports::bookingReportKindNamed(line.words[1]);
    if (!printout.bookingList)
        return QStringLiteral("Unknown list \"%1\": by-date, by-reason, by-staff or stock-list.").arg(line.words[1]);
    if (!line.has("--date"))
        return QStringLiteral("The option --date YYYY-MM-DD is needed.");
    printout.day = QDate::fromString(line.option("--date"), QStringLiteral("yyyy-MM-dd"));
    if (!printout.day.isValid())
        return QStringLiteral("\"%1\" is not a date of the form YYYY-MM-DD.").arg(line.option("--date"));
    if (*printout.bookingList == reports::BookingReportKind::ByReason && line.option("--reason").trimmed().isEmpty())
        return QStringLiteral("The list by-reason needs --reason CODE.");
    if (*printout.bookingList == reports::BookingReportKind::ByStaff && line.option("--staff").trimmed().isEmpty())
        return QStringLiteral("The list by-staff needs --staff ID.");
    return {};
}

QString jobPrintoutProblem(const CommandLine& line, Printout& printout)
{
    if (line.words.size() > 1)
        return QStringLiteral("Unknown word \"%1\".").arg(line.words[1]);
    if (line.option("--job").trimmed().isEmpty())
        return QStringLiteral("The option --job CODE is needed.");
    printout.jobSheet = line.words[0] == QLatin1String("job-sheet");
    if (printout.jobSheet)
        return {};
    if (!line.has("--label"))
        return QStringLiteral("The option --label SIZE is needed: %1.").arg(jobs::jobTicketKindNames().join(u'|'));
    printout.ticket = jobs::jobTicketKindNamed(line.option("--label"));
    if (!printout.ticket)
        return QStringLiteral("Unknown label \"%1\": %2.")
            .arg(line.option("--label"), jobs::jobTicketKindNames().join(u'|'));
    return {};
}

// What the command line leaves out or gets wrong; "" when it names a printout completely.
QString usageProblem(const CommandLine& line, Printout& printout)
{
    if (line.words.isEmpty() || !kCommands.contains(line.words[0]))
        return QStringLiteral("Unknown word \"%1\".").arg(line.words.value(0));
    const QString& command = line.words[0];
    const QString list = line.words.value(1);
    const QStringList allowed = optionsOf(command, list) + QStringList{"--data", "--pdf", "--printer"};
    for (const auto& [name, value] : line.options)
        if (!allowed.contains(name))
            return QStringLiteral("The option %1 does not go with %2.")
                .arg(name, list == QLatin1String("stock-list") ? QStringLiteral("report stock-list") : command);
    if (!line.has("--data"))
        return QStringLiteral("The option --data DIR is needed.");
    const QString problem =
        command == QLatin1String("report") ? listProblem(line, printout) : jobPrintoutProblem(line, printout);
    if (!problem.isEmpty())
        return problem;
    if (line.has("--pdf") == line.has("--printer"))
        return QStringLiteral("Give either --pdf FILE or --printer NAME.");
    return {};
}

bool liesIn(const QString& file, const QString& folder)
{
    const QString fileFolder = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    return !fileFolder.isEmpty() && fileFolder == QFileInfo(folder).canonicalFilePath();
}

// The report the command line names, for the company and printer given; null, with the reason
// in `missing`, when the job it names does not exist.
std::unique_ptr<reports::Report> printoutReport(const CommandLine& line, const Printout& printout,
                                                engine::SqlDatabase& database, int company, int printer,
                                                QString& missing)
{
    if (printout.bookingList) {
        reports::BookingReportInput input;
        input.iCoyCode = company;
        input.dtReserve = printout.day;
        input.iPrinter = printer;
        input.sService = line.option("--reason");
        input.sServer = line.option("--staff");
        return reports::bookingReport(*printout.bookingList, database.folder(), input);
    }
    if (printout.stockList) {
        const QString lineCode = line.option("--line").trimmed();
        if (line.has("--line") && !stock::stockLineExists(database, company, lineCode)) {
            missing = QStringLiteral("There is no stock line \"%1\".").arg(lineCode);
            return nullptr;
        }
        stock::StockListInput input;
        input.iCoyCode = company;
        input.list = stock::printedStockList(lineCode, line.has("--non-stock"));
        input.iPrinter = printer;
        return stock::stockListReport(database.folder(), input);
    }
    const QString jobNo = line.option("--job").trimmed();
    const auto customer = jobs::jobCustomerCode(database, company, jobNo);
    if (!customer) {
        missing = QStringLiteral("There is no job \"%1\".").arg(jobNo);
        return nullptr;
    }
    if (printout.jobSheet) {
        jobs::JobSheetInput input;
        input.iCoyCode = company;
        input.sCliCode = *customer;
        input.sJobNo = jobNo;
        input.bIncNotes = line.has("--notes");
        input.iPrinter = printer;
        return jobs::jobSheetReport(database.folder(), input);
    }
    jobs::JobTicketInput input;
    input.iCoyCode = company;
    input.sJobNo = jobNo;
    input.sPrinter = line.option("--printer");
    input.iPrinter = printer;
    return jobs::jobTicketReport(*printout.ticket, database.folder(), input);
}

}  // namespace

QString reportCommandSynopsis()
{
    return QStringLiteral(
        "brevant-bookings --data DIR report by-date|by-reason|by-staff --date YYYY-MM-DD\n"
        "                        [--reason CODE] [--staff ID] (--pdf FILE | --printer NAME)\n"
        "       brevant-bookings --data DIR report stock-list [--line CODE] [--non-stock]\n"
        "                        (--pdf FILE | --printer NAME)\n"
        "       brevant-bookings --data DIR job-sheet --job CODE [--notes] (--pdf FILE | --printer NAME)\n"
        "       brevant-bookings --data DIR job-label --job CODE --label %1\n"
        "                        (--pdf FILE | --printer NAME)\n")
        .arg(jobs::jobTicketKindNames().join(u'|'));
}

bool isReportCommand(const QStringList& arguments) { return namesCommand(arguments, kValueOptions, kCommands); }

bool prepareReportCommand(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool report = isReportCommand(arguments);
    if (report && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return report;
}

int runReportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    CommandLine line;
    Printout printout;
    QString problem = parseCommandLine(arguments, kValueOptions, kFlagOptions, line);
    if (problem.isEmpty())
        problem = usageProblem(line, printout);
    if (!problem.isEmpty())
        return refuseCommandLine(err, problem, reportCommandSynopsis());

    // A failure of the data, the printer or the file: its message, and the exit code.
    auto fail = [&err](const QString& message) { return commandFailed(err, message); };
    const QString folder = line.option("--data");
    const QString pdf = line.option("--pdf");
    // The PDF is written beside its place and moved there only when complete, so that a failure
    // part-way leaves no half-written file where a nightly job or a script expects a whole one.
    const QString partial = line.has("--pdf") ? pdf + QStringLiteral(".part") : QString();
    const QString printerName = line.option("--printer");
    problem = dataFolderProblem(folder);
    const int printer = line.has("--printer") ? reports::printerIndexOf(printerName) : -1;
    if (problem.isEmpty() && line.has("--printer") && printer < 0)
        problem = QStringLiteral("The printer \"%1\" is not installed.").arg(printerName);
    if (problem.isEmpty() && line.has("--pdf") && liesIn(pdf, folder))
        problem = QStringLiteral("The PDF file \"%1\" would go into the data folder, which the command only reads.")
                      .arg(QDir::toNativeSeparators(pdf));
    if (!problem.isEmpty())
        return fail(problem);

    try {
        engine::Table::Options readOnly;
        readOnly.access = engine::Table::Access::ReadOnly;
        const auto control = engine::Table::open(folder.toStdString(), data::qmcntrl::kFile, readOnly);
        const auto company = data::firstCompanyCode(*control);
        if (!company)
            return fail(QStringLiteral("The control table has no company."));

        engine::SqlDatabase database(folder.toStdString());
        QString missing;
        const auto report = printoutReport(line, printout, database, *company, printer, missing);
        if (!report)
            return fail(missing);

        std::unique_ptr<QPrinter> device;
        if (line.has("--pdf")) {
            device = std::make_unique<QPrinter>(QPrinter::HighResolution);
            device->setOutputFormat(QPrinter::PdfFormat);
            device->setOutputFileName(partial);
        } else {
            device = std::make_unique<QPrinter>(reports::printerAt(printer), QPrinter::HighResolution);
        }
        report->setUpPrinter(*device);
        const int pages = report->render(*device);
        if (pages == 0) {
            device.reset();
            if (!partial.isEmpty())
                QFile::remove(partial);
            if (!report->printIfEmpty && report->dataSet() && report->dataSet()->empty())
                return fail(QStringLiteral("Nothing to print: the list is empty."));
            return fail(line.has("--pdf") ? QStringLiteral("The PDF file \"%1\" could not be written.").arg(pdf)
                                          : QStringLiteral("The printer \"%1\" could not print.").arg(printerName));
        }
        if (line.has("--pdf")) {
            device.reset();
            QFile::remove(pdf);
            if (!QFile::rename(partial, pdf))
                return fail(QStringLiteral("The PDF file \"%1\" could not be written.").arg(pdf));
        }
        out << (line.has("--pdf") ? QStringLiteral("Wrote %1 (%2 page(s)).").arg(pdf).arg(pages)
                                  : QStringLiteral("Printed %1 page(s) on %2.").arg(pages).arg(printerName))
            << '\n';
        out.flush();
        return 0;
    } catch (const engine::EngineError& e) {
        // The printer (and so the file) is closed by now.
        if (!partial.isEmpty())
            QFile::remove(partial);
        return fail(QString::fromStdString(e.what()));
    }
}

}  // namespace brevant::app
