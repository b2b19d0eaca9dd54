#pragma once

// The bookings one "Repeat" made, kept together. Each is an ordinary VRBOOKING row, written as
// "Save" writes a single booking of its day, so that the other programs of the series see
// ordinary bookings; which of them belong together is kept in this program's own table,
// VRBookRepeat (made in the data folder by the first repeat saved), one row a booking: its
// BOOKINGID, the series (the BOOKINGID of its first booking) and its place in the series.
//
// A booking deleted (here, by clearing old bookings or by another program) leaves its row
// there, and every reading of a series skips a row whose booking is gone.

#include "bookings/model/BookingRepeat.h"
#include "bookings/model/BookingSave.h"
#include "core/WriteResult.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDate>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace brevant::bookings {

// Writes one booking for each of `bookings` (the days of a repeat, the first one first) on
// `bookingTable` and, when there is more than one, their series; VRBookRepeat is made in
// `folder` if it is not there. A failure takes back what this save wrote and answers the
// engine's words; a booking that could not be taken back is named in the answer.
RepeatWrite saveRepeatedBookings(engine::Table& bookingTable, const std::filesystem::path& folder,
                                 const std::vector<BookingEntry>& bookings, int iCoyCode, const QDate& today);

struct SeriesBooking {
    int64_t bookingId = 0;
    int place = 0;
    QDate day;           // BOOKDATE as stored now
    uint32_t recno = 0;  // its record in VRBOOKING when the series was read, to find it quickly
};

struct BookingSeries {
    int64_t seriesId = 0;
    std::vector<SeriesBooking> bookings;  // those still in VRBOOKING, by place

    // The series' bookings on the day of `bookingId` and later, other than itself.
    std::vector<int64_t> following(int64_t bookingId) const;
    // "Delete"'s question about `bookingId`: how many bookings of its repeat follow it, to when.
    QString deleteQuestion(int64_t bookingId) const;
};

// The answers to that question besides Cancel, in SeriesPart's order.
QStringList seriesPartChoices();

// The series `bookingId` belongs to; nothing for a booking made alone (or when the folder has
// no VRBookRepeat yet).
std::optional<BookingSeries> seriesOf(engine::SqlDatabase& database, int64_t bookingId);

// "Delete" on a booking of a series: that booking alone, or with the following ones.
enum class SeriesPart { ThisOne, ThisAndTheFollowing };

struct SeriesDeletion {
    core::WriteResult<core::NoField> result;
    std::vector<int64_t> deleted;  // the bookings deleted, even when a later one failed
};

// Deletes on `bookingTable`; a booking that is no longer there is passed over.
SeriesDeletion deleteFromSeries(engine::Table& bookingTable, const BookingSeries& series, int64_t bookingId,
                                SeriesPart part);

}  // namespace brevant::bookings
