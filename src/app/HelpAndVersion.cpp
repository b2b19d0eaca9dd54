#include "app/HelpAndVersion.h"

#include "app/RemindCommand.h"
#include "app/ReportCommand.h"
#include "core/ApplicationTitle.h"

#include <QString>

namespace brevant::app {

namespace {

QString usage()
{
    return QStringLiteral("Usage: brevant-bookings [--data DIR]\n       ") + reportCommandSynopsis() +
           QStringLiteral("       ") + remindCommandSynopsis() +
           QStringLiteral(
               "       brevant-bookings --help | --version\n"
               "\n"
               "Without a command the program opens its windows on the data folder DIR; without --data,\n"
               "on the folder set for the alias ZRN in ZRNCash.ini, or else on the demo data.\n"
               "\n"
               "With \"report\" it prints the day's list of bookings by arrival time (by-date), of one\n"
               "reason (by-reason) or of one staff member (by-staff), or the list of stock items\n"
               "(stock-list: every item, or one stock line's with --line, only non-stock ones with\n"
               "--non-stock); with \"job-sheet\" the A4 job sheet of a job (with the company's job notes\n"
               "at the foot with --notes); with \"job-label\" the job's bar-coded ticket in one of the\n"
               "label sizes. All without a window, into a PDF file or on an installed printer (named as\n"
               "lpstat -p shows it). Exit codes: 0 printed, 1 the data folder, the line, the job, the\n"
               "printer or a table failed, 2 a wrong command line.\n"
               "\n"
               "With \"remind\" it e-mails every customer reminder that is due (and with --ahead HOURS\n"
               "those whose booking falls within the next HOURS) with its calendar entry, and marks\n"
               "each booking \"Sent\"; the password is read from FILE, which only its owner may read.\n"
               "--dry-run lists what would be sent and changes nothing. Exit codes: 0 done, 1 the data\n"
               "folder, the password file or a send failed, 2 a wrong command line, 3 a booking another\n"
               "user was changing was skipped (it goes with the next run), 4 a message went but its\n"
               "booking could not be marked \"Sent\" (the next run may send it again), 5 a booking was\n"
               "deleted after it was listed; of several, the first of 4, 1, 3 and 5.\n");
}

}  // namespace

bool answerHelpOrVersion(int argc, char** argv, QTextStream& out)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out << usage();
            return true;
        }
        if (argument == QLatin1String("--version")) {
            out << core::kApplicationTitle << '\n';
            return true;
        }
    }
    return false;
}

}  // namespace brevant::app
