#pragma once

// A booking is found again in VRBOOKING by its BOOKINGID. The record the day list gave is tried
// first, as listed (data::goToListedRecord), so that showing a booking of a large table does not
// read the whole table; when that record no longer holds the booking (packed or deleted
// meanwhile), the table is searched for the number.

#include "engine/Table.h"

#include <cstdint>
#include <optional>

namespace brevant::bookings {

// The booking as a list showed it: its number, and its record number then (a hint).
struct ListedBooking {
    int64_t bookingId = -1;
    std::optional<uint32_t> recno;
};

// Positions `bookings` on the booking; false when it is not in the table.
bool findBooking(engine::Table& bookings, const ListedBooking& listed);

}  // namespace brevant::bookings
