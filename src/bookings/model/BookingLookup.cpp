#include "bookings/model/BookingLookup.h"

#include "data/BookingTables.h"

namespace brevant::bookings {

namespace {

bool holdsBooking(engine::Table& bookings, int64_t bookingId)
{
    return !bookings.eof() && !bookings.bof() && !bookings.isDeleted() &&
           bookings.value(data::vrbooking::BOOKINGID).asInt() == bookingId;
}

}  // namespace

bool findBooking(engine::Table& bookings, int64_t bookingId, std::optional<uint32_t> recnoHint)
{
    if (holdsBooking(bookings, bookingId))
        return true;
    const uint32_t start = bookings.recno();
    if (recnoHint && bookings.go(*recnoHint) && holdsBooking(bookings, bookingId))
        return true;
    if (start != 0 && start != bookings.recno())
        bookings.go(start);
    return bookings.locate(data::vrbooking::BOOKINGID, engine::Value(bookingId));
}

}  // namespace brevant::bookings
