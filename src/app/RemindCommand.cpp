#include "app/RemindCommand.h"

#include "app/CommandLine.h"
#include "app/DataFolderChoice.h"
#include "core/PasswordFile.h"
#include "bookings/model/DueCustomerReminders.h"
#include "bookings/model/ReminderClaim.h"
#include "core/Clock.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "email/model/AddressList.h"
#include "email/model/MailSender.h"
#include "email/model/SmtpServerTable.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QLocale>

namespace brevant::app {

namespace {

const QStringList kValueOptions = {"--data", "--from", "--user", "--password-file", "--ahead"};
const QStringList kFlagOptions = {"--dry-run"};
const QString kCommand = QStringLiteral("remind");
constexpr int kMostHoursAhead = 24 * 366;

QString usageProblem(const CommandLine& line, int& aheadHours)
{
    if (line.words != QStringList{kCommand})
        return QStringLiteral("Unknown word \"%1\".").arg(line.words.value(line.words.value(0) == kCommand ? 1 : 0));
    for (const char* needed : {"--data", "--from"})
        if (!line.has(needed))
            return QStringLiteral("The option %1 is needed.").arg(needed);
    if (!line.has("--dry-run"))
        for (const char* needed : {"--user", "--password-file"})
            if (!line.has(needed))
                return QStringLiteral("The option %1 is needed.").arg(needed);
    const auto from = email::parseAddressList(line.option("--from"));
    if (from.size() != 1 || !email::isPlainAddress(from.front().address))
        return QStringLiteral("\"%1\" is not one e-mail address to send from.").arg(line.option("--from"));
    aheadHours = 0;
    if (line.has("--ahead")) {
        bool isNumber = false;
        aheadHours = line.option("--ahead").toInt(&isNumber);
        if (!isNumber || aheadHours < 0 || aheadHours > kMostHoursAhead)
            return QStringLiteral("--ahead takes a number of hours from 0 to %1.").arg(kMostHoursAhead);
    }
    return {};
}

// Exit codes of the outcomes that are not failures of the whole run (see the README); a run
// ends with the most serious code that one of its reminders had.
constexpr int kReminderNotMarked = 4;  // sent, but still "Open": the next run may send it again
constexpr int kReminderBusy = 3;       // another user held the booking: it waits for the next run
constexpr int kReminderGone = 5;       // deleted since it was listed: nothing to send

int seriousness(int exitCode)
{
    switch (exitCode) {
    case kReminderNotMarked: return 4;
    case kCommandFailed: return 3;
    case kReminderBusy: return 2;
    case kReminderGone: return 1;
    default: return 0;
    }
}

// "Mrs Jones (booking 7, 2026-12-16 14:05)" for the lines the command prints.
QString describe(const bookings::CustomerReminder& reminder)
{
    return QStringLiteral("%1 (booking %2, %3)")
        .arg(reminder.booking.party)
        .arg(reminder.bookingId)
        .arg(reminder.start.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

}  // namespace

QString remindCommandSynopsis()
{
    return QStringLiteral(
        "brevant-bookings --data DIR remind --from ADDRESS --user NAME --password-file FILE\n"
        "                        [--ahead HOURS] [--dry-run]\n");
}

bool isRemindCommand(const QStringList& arguments) { return namesCommand(arguments, kValueOptions, {kCommand}); }

int runRemindCommand(const QStringList& arguments, const QString& settingsFile, QTextStream& out, QTextStream& err)
{
    CommandLine line;
    int aheadHours = 0;
    QString problem = parseCommandLine(arguments, kValueOptions, kFlagOptions, line);
    if (problem.isEmpty())
        problem = usageProblem(line, aheadHours);
    if (!problem.isEmpty())
        return refuseCommandLine(err, problem, remindCommandSynopsis());
    auto fail = [&err](const QString& message) { return commandFailed(err, message); };
    const QString folder = line.option("--data");
    if (const QString folderProblem = dataFolderProblem(folder); !folderProblem.isEmpty())
        return fail(folderProblem);
    const bool dryRun = line.has("--dry-run");
    email::SmtpLogin login{line.option("--user"), {}};
    // The password is wiped from memory however the command ends.
    struct Wipe {
        QString& password;
        ~Wipe() { password.fill(QChar(u'\0')); }
    } wipe{login.password};
    if (!dryRun) {
        core::PasswordFromFile password = core::readPasswordFile(line.option("--password-file"));
        if (!password.problem.isEmpty())
            return fail(password.problem);
        login.password = std::move(password.password);
    }
    const QString from = email::parseAddressList(line.option("--from")).front().address;

    int exitCode = 0;
    try {
        engine::Table::Options readOnly;
        readOnly.access = engine::Table::Access::ReadOnly;
        const auto control = engine::Table::open(folder.toStdString(), data::qmcntrl::kTable, readOnly);
        const auto company = data::firstCompanyCode(*control);
        if (!company)
            return fail(QStringLiteral("The control table has no company."));
        control->setOrder(data::qmcntrl::COYCODE);
        engine::SqlDatabase database(folder.toStdString());
        const bookings::DueReminders due =
            bookings::dueCustomerReminders(folder, database, *control, *company, core::now(), aheadHours);

        for (const bookings::CustomerReminder& reminder : due.withoutAddress)
            out << "Skipped " << describe(reminder) << ": the customer has no e-mail address.\n";
        if (dryRun) {
            for (const bookings::DueReminder& d : due.toSend)
                out << "Would send " << describe(d.reminder) << " to " << d.address << ".\n";
            out << due.toSend.size() << " reminder(s) would be sent.\n";
            out.flush();
            return 0;
        }

        const email::SmtpServer server = email::smtpServerFor(settingsFile, from.section(u'@', -1));
        const QString caFile = email::extraCaFile(settingsFile);
        int sent = 0;
        for (const bookings::DueReminder& d : due.toSend) {
            const auto send = [&] {
                return email::sendMail(bookings::customerReminderMail(d.reminder, from, d.address), server, login,
                                       caFile);
            };
            const bookings::ClaimResult result =
                bookings::sendClaimedReminder(folder, d.reminder.bookingId, d.recno, send);
            const QString what = describe(d.reminder);
            const auto endWith = [&exitCode](int code) {
                if (seriousness(code) > seriousness(exitCode))
                    exitCode = code;
            };
            switch (result.outcome) {
            case bookings::ClaimOutcome::Sent:
                ++sent;
                out << "Sent " << what << " to " << d.address << ".\n";
                break;
            case bookings::ClaimOutcome::AlreadySent:
                out << "Skipped " << what << ": sent already.\n";
                break;
            case bookings::ClaimOutcome::Busy:
                out << "Skipped " << what << ": another user is changing the booking; it waits for the next run.\n";
                endWith(kReminderBusy);
                break;
            case bookings::ClaimOutcome::Gone:
                out << "Skipped " << what << ": the booking is gone.\n";
                endWith(kReminderGone);
                break;
            case bookings::ClaimOutcome::NotMarked:
                ++sent;
                err << "Sent " << what << " but could not mark it \"Sent\", so the next run may send it again: "
                    << result.error << '\n';
                endWith(kReminderNotMarked);
                break;
            case bookings::ClaimOutcome::NotSent:
                // The server refused or cannot be reached: the others would fail the same way
                // and wait for the next run.
                err << "Could not send " << what << " to " << d.address << ": " << result.error << '\n';
                endWith(kCommandFailed);
                break;
            }
            if (result.outcome == bookings::ClaimOutcome::NotSent)
                break;
        }
        out << sent << " reminder(s) sent.\n";
    } catch (const engine::EngineError& e) {
        exitCode = fail(QString::fromStdString(e.what()));
    }
    out.flush();
    err.flush();
    return exitCode;
}

}  // namespace brevant::app
