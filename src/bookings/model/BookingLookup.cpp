#include "bookings/model/BookingLookup.h"

#include "data/BookingTables.h"
#include "data/ListedRecord.h"

namespace brevant::bookings {

bool findBooking(engine::Table& bookings, const ListedBooking& listed)
{
    using data::vrbooking::BOOKINGID;
    const engine::Value number(listed.bookingId);
    if (listed.recno && data::goToListedRecord(bookings, {*listed.recno, {{BOOKINGID, number}}}))
        return true;
    return bookings.locate(BOOKINGID, number);
}

}  // namespace brevant::bookings
