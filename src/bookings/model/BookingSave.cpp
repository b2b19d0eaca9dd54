#include "bookings/model/BookingSave.h"

#include "bookings/model/BookingLookup.h"
#include "data/BookingTables.h"
#include "engine/EngineError.h"
#include "core/DateValue.h"
#include "core/TextValue.h"
#include "engine/ErrorText.h"

namespace brevant::bookings {

namespace {

int twoDigits(const QString& text, int at)
{
    const QChar a = text[at], b = text[at + 1];
    return a.isDigit() && b.isDigit() ? a.digitValue() * 10 + b.digitValue() : -1;
}

}  // namespace

bool isValidTimeText(const QString& time)
{
    if (time.size() != 8 || time[2] != QLatin1Char(':') || time[5] != QLatin1Char(':'))
        return false;
    const int h = twoDigits(time, 0), m = twoDigits(time, 3), s = twoDigits(time, 6);
    return h >= 0 && h <= 24 && m >= 0 && m <= 59 && s >= 0 && s <= 59;
}

std::optional<SaveRefusal> checkBookingEntry(const BookingEntry& entry)
{
    QString typed = entry.arrival;
    typed.remove(QLatin1Char(':'));
    if (typed.trimmed().isEmpty())
        return SaveRefusal{QStringLiteral("Please enter an arrival time."), EntryField::Arrival};
    if (entry.arrival == QLatin1String("00:00:00") || !isValidTimeText(entry.arrival))
        return SaveRefusal{QStringLiteral("Please enter a valid arrival time."), EntryField::Arrival};
    if (!(entry.bookingDate > entry.reminderDate))
        return SaveRefusal{QStringLiteral("Reminder date must not be after the due date."), EntryField::ReminderDate};
    if (entry.reminder && !isValidTimeText(entry.reminderTime))
        return SaveRefusal{QStringLiteral("Please enter a valid arrival time."), EntryField::ReminderTime};
    return std::nullopt;
}

bool SaveBooking(engine::Table& bookings, const BookingEntry& entry, int iCoyCode, std::optional<int64_t> bookingId,
                 const QDate& today, std::string* failure)
{
    using namespace data::vrbooking;
    try {
        if (bookingId) {
            if (!findBooking(bookings, *bookingId, std::nullopt))
                return false;
            bookings.edit();
        } else {
            bookings.insert();
        }
        bookings.postChange([&] {
            bookings.setValue(COYCODE, engine::Value(iCoyCode));
            bookings.setValue(SERVICE, core::textValue(entry.reason));
            bookings.setValue(PARTY, core::textValue(entry.name));
            bookings.setValue(ARRIVAL, core::textValue(entry.arrival));
            bookings.setValue(BOOKDATE, core::dateValue(entry.bookingDate));
            if (!entry.customer.trimmed().isEmpty())
                bookings.setValue(CLICODE, core::textValue(entry.customer));
            if (entry.reminder) {
                bookings.setValue(PARTYSIZE, engine::Value(1));
                bookings.setValue(REMDATE, core::dateValue(entry.reminderDate));
                bookings.setValue(REMTIME, core::textValue(entry.reminderTime));
            } else {
                bookings.setValue(PARTYSIZE, engine::Value(0));
                bookings.setValue(REMDATE, core::dateValue(today.addDays(-730)));
                bookings.setValue(REMTIME, engine::Value("00:00:00"));
            }
            bookings.setValue(NOTES, core::textValue(entry.notes));
            if (!bookingId) {
                bookings.setValue(TABLESTAT, engine::Value("Open"));
                bookings.setValue(ARRIVED, engine::Value("No"));
            }
            bookings.setValue(SERVER, core::textValue(entry.staffId));
            bookings.setValue(TYPE, engine::Value("POS"));
        });
    } catch (const engine::EngineError& e) {
        if (failure)
            *failure = engine::errorText(e);
        return false;
    }
    return true;
}

}  // namespace brevant::bookings
