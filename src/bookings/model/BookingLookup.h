#pragma once

// A booking is found again in VRBOOKING by its BOOKINGID. The record number the day list gave
// is tried first, so that showing a booking of a large table does not read the whole table;
// when that record no longer holds the booking (packed or deleted meanwhile), the table is
// searched.

#include "engine/Table.h"

#include <cstdint>
#include <optional>

namespace brevant::bookings {

// Positions `bookings` on the booking; false, with the cursor left where it was, when the
// booking is not in the table.
bool findBooking(engine::Table& bookings, int64_t bookingId, std::optional<uint32_t> recnoHint);

}  // namespace brevant::bookings
