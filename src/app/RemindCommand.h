#pragma once

// Sends the customer reminders that are due, unattended, from a timer or a cron job:
//
//   brevant-bookings --data DIR remind --from ADDRESS --user NAME --password-file FILE
//                    [--ahead HOURS] [--dry-run]
//
// For the company of the first control record, every customer reminder whose time has come
// (see DueCustomerReminders.h) goes out with the subject, body and calendar entry of the
// bookings screen's "Email reminder", through the server that the settings file's server table
// names for the sender's domain. Each booking is claimed under its record lock and marked "Sent"
// only once the server accepted its message, so that runs at the same time, or a run and the
// screen, never send one reminder twice. "--dry-run" lists what would go and writes nothing.

#include <QStringList>
#include <QTextStream>

namespace brevant::app {

QString remindCommandSynopsis();

// Whether the arguments (without the program name) ask for the reminders to be sent.
bool isRemindCommand(const QStringList& arguments);

// Runs the command; the exit code: 0 every due reminder went (or none was due), 1 the data, the
// password file or a send failed, 2 the command line is wrong. What went goes to `out`, what
// failed to `err`.
int runRemindCommand(const QStringList& arguments, const QString& settingsFile, QTextStream& out, QTextStream& err);

}  // namespace brevant::app
