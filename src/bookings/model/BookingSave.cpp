#include "bookings/model/BookingSave.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "customers/model/CustomerLookup.h"
#include "data/BookingTables.h"
#include "engine/Table.h"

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
    if (h == 24)
        return m == 0 && s == 0;  // midnight at the end of the day; 24:30 is no time
    return h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59;
}

std::optional<BookingWrite> checkBookingEntry(const BookingEntry& entry)
{
    QString typed = entry.arrival;
    typed.remove(QLatin1Char(':'));
    if (typed.trimmed().isEmpty())
        return BookingWrite::refused(kNoArrivalTime, EntryField::Arrival);
    if (entry.arrival == QLatin1String("00:00:00") || !isValidTimeText(entry.arrival))
        return BookingWrite::refused(kBadArrivalTime, EntryField::Arrival);
    if (!(entry.bookingDate > entry.reminderDate))
        return BookingWrite::refused(kReminderNotBeforeBooking, EntryField::ReminderDate);
    if (entry.reminder && !isValidTimeText(entry.reminderTime))
        return BookingWrite::refused(kBadReminderTime, EntryField::ReminderTime);
    return std::nullopt;
}

std::optional<SaveQuestion> questionBeforeSaving(engine::SqlDatabase& folder, int iCoyCode, const BookingEntry& entry)
{
    const QString code = entry.customer.trimmed();
    if (code.isEmpty() || customers::findCustomerName(folder, iCoyCode, code))
        return std::nullopt;
    return SaveQuestion{QStringLiteral("No customer of this company has the code \"%1\".  Save the booking all the same?")
                            .arg(code),
                        EntryField::Customer};
}

BookingWrite saveBooking(const std::filesystem::path& folder, int iCoyCode, const BookingEntry& entry,
                         const std::optional<ListedBooking>& listed, const QDate& today)
{
    if (auto refusal = checkBookingEntry(entry))
        return *refusal;
    try {
        const auto bookings = engine::Table::open(folder, data::vrbooking::kTable);
        return writeBooking(*bookings, iCoyCode, entry, listed, today);
    } catch (const engine::EngineError& e) {
        return BookingWrite::failed(e, kBookingNotSaved);
    }
}

BookingWrite writeBooking(engine::Table& table, int iCoyCode, const BookingEntry& entry,
                          const std::optional<ListedBooking>& listed, const QDate& today)
{
    using namespace data::vrbooking;
    engine::Table* const bookings = &table;
    try {
        if (listed) {
            if (!findBooking(*bookings, *listed))
                return BookingWrite::refused(kBookingNotSaved, std::nullopt, kBookingGoneMeanwhile);
            bookings->edit();
        } else {
            bookings->insert();
        }
        // Any failure on the way cancels the pending change: the file stays as it was.
        bookings->postChange([&] {
            bookings->setValue(COYCODE, engine::Value(iCoyCode));
            bookings->setValue(SERVICE, core::textValue(entry.reason));
            bookings->setValue(PARTY, core::textValue(entry.name));
            bookings->setValue(ARRIVAL, core::textValue(entry.arrival));
            bookings->setValue(BOOKDATE, core::dateValue(entry.bookingDate));
            if (!entry.customer.trimmed().isEmpty())
                bookings->setValue(CLICODE, core::textValue(entry.customer));
            if (entry.reminder) {
                bookings->setValue(PARTYSIZE, engine::Value(1));
                bookings->setValue(REMDATE, core::dateValue(entry.reminderDate));
                bookings->setValue(REMTIME, core::textValue(entry.reminderTime));
            } else {
                bookings->setValue(PARTYSIZE, engine::Value(0));
                bookings->setValue(REMDATE, core::dateValue(today.addDays(-730)));
                bookings->setValue(REMTIME, engine::Value("00:00:00"));
            }
            bookings->setValue(NOTES, core::textValue(entry.notes));
            if (!listed) {
                bookings->setValue(TABLESTAT, engine::Value("Open"));
                bookings->setValue(ARRIVED, engine::Value("No"));
            }
            bookings->setValue(SERVER, core::textValue(entry.staffId));
            bookings->setValue(TYPE, engine::Value("POS"));
        });
        return BookingWrite::written(bookings->recno());
    } catch (const engine::EngineError& e) {
        return BookingWrite::failed(e, kBookingNotSaved);
    }
}

BookingWrite deleteBooking(const std::filesystem::path& folder, const ListedBooking& listed)
{
    try {
        const auto bookings = engine::Table::open(folder, data::vrbooking::kTable);
        if (!findBooking(*bookings, listed))
            return BookingWrite::written();
        const uint32_t recno = bookings->recno();
        bookings->remove();
        return BookingWrite::written(recno);
    } catch (const engine::EngineError& e) {
        return BookingWrite::failed(e, kBookingNotDeleted);
    }
}

}  // namespace brevant::bookings
