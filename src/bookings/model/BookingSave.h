#pragma once

// "Save" of the booking entry panel: the checks in order, and the row written to VRBOOKING.

#include "engine/Table.h"

#include <QDate>
#include <QString>
#include <optional>
#include <string>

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

// The field a refusal puts the focus on.
enum class EntryField { Arrival, ReminderDate, ReminderTime };

struct SaveRefusal {
    QString message;
    EntryField focus;
};

// True for "hh:mm:ss" with hours 00 to 24 and minutes and seconds 00 to 59.
bool isValidTimeText(const QString& time);

// The checks of "Save", in order; nothing when the booking may be written.
std::optional<SaveRefusal> checkBookingEntry(const BookingEntry& entry);

// Writes the booking (`SaveBooking`): a new row when `bookingId` is empty, else the row with
// that BOOKINGID. Returns false, with the pending change cancelled, when the table refuses;
// `failure`, when given, then receives the engine's sentence for why (empty when the booking
// was no longer there).
bool SaveBooking(engine::Table& bookings, const BookingEntry& entry, int iCoyCode, std::optional<int64_t> bookingId,
                 const QDate& today, std::string* failure = nullptr);

}  // namespace brevant::bookings
