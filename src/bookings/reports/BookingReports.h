#pragma once

// The printed lists of one day's bookings: all of the day grouped by arrival time ("Bookings
// by date"), those of one reason ("Bookings by reason") and those of one staff member
// ("Bookings by staff"). The bookings screen previews them; the command line prints them or
// writes them to PDF. Both build them here, so they print the same.

#include "reports/Report.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

namespace brevant::reports {

enum class BookingReportKind { ByDate, ByReason, ByStaff };

struct BookingReportInput {
    int iCoyCode = 0;
    QDate dtReserve;   // the day listed
    int iPrinter = -1;  // index in the installed printers; -1 the system default
    QString sService;  // the reason, for the reason list (matched exactly)
    QString sServer;   // the staff id, for the staff list (matched exactly)
};

// The report, captioned "Booking", on A4 portrait with 12.7 mm margins, printing its title and
// summary even when no booking is listed. It runs its queries each time it is rendered, on its
// own connection to the data folder `folder`.
std::unique_ptr<Report> bookingReport(BookingReportKind kind, const std::filesystem::path& folder,
                                      const BookingReportInput& input);

// The caption every booking report's preview window bears.
QString bookingReportCaption();

// "by-date", "by-reason", "by-staff" as the command line names them; nothing for another word.
std::optional<BookingReportKind> bookingReportKindNamed(const QString& name);

// The 12-hour arrival the reports print: "09:30:00" → "09 : 30am", "12:00:00" → "12 : 00noon",
// "14:05:00" → "2 : 05pm", "24:00:00" → "12 midnight".
QString reportArrivalTime(const QString& arrival);

}  // namespace brevant::reports
