#pragma once

// Prints a booking list, a job sheet or a job label without the windows, e.g. from a nightly job
// or another program:
//
//   brevant-bookings --data DIR report by-date|by-reason|by-staff --date YYYY-MM-DD
//                    [--reason CODE] [--staff ID] (--pdf FILE | --printer NAME)
//   brevant-bookings --data DIR job-sheet --job CODE [--notes] (--pdf FILE | --printer NAME)
//   brevant-bookings --data DIR job-label --job CODE --label SIZE (--pdf FILE | --printer NAME)
//
// The printouts are those the screens print, for the company of the first control record. The
// command only reads the data folder, so it asks for no sign-in.

#include <QStringList>
#include <QTextStream>

namespace brevant::app {

// The commands' synopsis, "brevant-bookings --data DIR report ..." and the job printouts, the
// first line to follow "Usage: ", the others indented under it.
QString reportCommandSynopsis();

// Whether the arguments (without the program name) ask for a printout rather than the windows.
bool isReportCommand(const QStringList& arguments);

// For main, before the application object is made: whether the command line asks for a report;
// if so, and no Qt platform is chosen, it chooses the offscreen one so that no display is needed.
bool prepareReportCommand(int argc, char** argv);

// Runs the command; the exit code: 0 printed, 1 the data, the job or the printer failed, 2 the
// command line is wrong. Messages go to `err`, the confirmation to `out`.
int runReportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace brevant::app
