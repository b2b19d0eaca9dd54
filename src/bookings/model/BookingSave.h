#pragma once

// "Save" and "Delete" of the booking entry panel: the checks in order, the question asked
// before a booking for a code that is no customer is written, the row written to VRBOOKING and
// the booking deleted, each answering with the one result of every write.

#include "bookings/model/BookingLookup.h"
#include "core/WriteResult.h"
#include "engine/SqlDatabase.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace brevant::bookings {

// What the entry panel holds.
struct BookingEntry {
    QString reason;        // service code
    QString customer;      // customer code, blank for a walk-in
    QString name;
    QString arrival;       // "hh:mm:ss" as the mask shows it
    QDate bookingDate;
    QString notes;
    QString staffId;
    bool reminder = false;
    QDate reminderDate;
    QString reminderTime;  // "hh:mm:ss"
};

// The field a refusal or a question puts the focus on.
enum class EntryField { Arrival, ReminderDate, ReminderTime, Customer };
using BookingWrite = core::WriteResult<EntryField>;

inline const QString kNoArrivalTime = QStringLiteral("Please enter an arrival time.");
inline const QString kBadArrivalTime = QStringLiteral("Please enter a valid arrival time.");
inline const QString kReminderNotBeforeBooking = QStringLiteral("Reminder date must not be after the due date.");
inline const QString kBadReminderTime = QStringLiteral("Please enter a valid reminder time.");
inline const QString kBookingNotSaved = QStringLiteral("Could not save this booking. Try again.");
inline const QString kBookingNotDeleted = QStringLiteral("Could not delete this booking.");
inline const QString kBookingGoneMeanwhile =
    QStringLiteral("Another workstation has deleted this booking since it was listed.");

// True for "hh:mm:ss" with hours 00 to 23 and minutes and seconds 00 to 59, or "24:00:00".
bool isValidTimeText(const QString& time);

// The checks of "Save", in order; nothing when the booking may be written.
std::optional<BookingWrite> checkBookingEntry(const BookingEntry& entry);

// What "Save" asks before writing, after the checks: Yes writes, No puts the focus on the field.
struct SaveQuestion {
    QString text;
    EntryField focus;
};
// A customer code that is no customer of the company is asked about, naming the code; nothing
// when there is nothing to ask.
std::optional<SaveQuestion> questionBeforeSaving(engine::SqlDatabase& folder, int iCoyCode, const BookingEntry& entry);

// Writes the booking after the checks of "Save" (the question is the screen's to ask): a new row
// when nothing is listed, else the listed booking, found again by its number. The table is opened
// for the write and closed after it; the record written is answered.
BookingWrite saveBooking(const std::filesystem::path& folder, int iCoyCode, const BookingEntry& entry,
                         const std::optional<ListedBooking>& listed, const QDate& today);
// The row written by saveBooking, into a table the caller holds open (after the checks): the
// table stands on the row written.
BookingWrite writeBooking(engine::Table& bookings, int iCoyCode, const BookingEntry& entry,
                          const std::optional<ListedBooking>& listed, const QDate& today);

// Deletes the listed booking. One that is no longer there (deleted meanwhile) counts as deleted:
// there is nothing left to delete.
BookingWrite deleteBooking(const std::filesystem::path& folder, const ListedBooking& listed);

}  // namespace brevant::bookings
