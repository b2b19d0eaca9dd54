#pragma once

// The day list of the bookings screen: the company's bookings whose booking date or reminder
// date is the selected day, in arrival order, and which row becomes current after a refresh.

#include "engine/SqlDatabase.h"

#include <QDate>
#include <QString>
#include <optional>

namespace brevant::bookings {

class DayList {
public:
    // Plain: the first row. Edited ("ED"): back to the remembered booking when the number of
    // rows is what it was when the edit began, else the first row. Added ("ADD"): the last row.
    enum class Mode { Plain, Edited, Added };

    DayList(engine::SqlDatabase& database, int iCoyCode) : database_(database), iCoyCode_(iCoyCode) {}

    // Runs the list for `day`; returns the row to make current, or -1 for an empty list.
    // `currentRow` is the row current before the refresh; `iCnt` the row count when an edit began.
    int refresh(const QDate& day, Mode mode, int currentRow, int iCnt);

    // The searches above the grid narrow the list to the bookings of `day` itself (not those
    // listed by their reminder date): names containing the text in any letter case, reasons
    // containing it, or the staff id exactly. Each returns the first row, or -1 when nothing
    // matched. The text is only ever a parameter of the statement.
    int searchByName(const QDate& day, const QString& text);
    int listByReason(const QDate& day, const QString& text);
    int listByStaff(const QDate& day, const QString& text);
    // The bookings whose reminder falls on `day`, in arrival order; the first row or -1.
    int listReminders(const QDate& day);

    const engine::SqlResult& rows() const { return rows_; }
    int size() const { return int(rows_.size()); }
    // BOOKINGID of a row, the key by which a booking is found again.
    int64_t bookingId(int row) const;
    // The row of the booking, -1 when it is not listed.
    int rowOf(int64_t bookingId) const;
    // The row's record number in VRBOOKING when the list was run, a hint for finding it again.
    std::optional<uint32_t> recno(int row) const;
    // Drops a row from the list without running the query again (after its booking is deleted).
    void forget(int row);

private:
    int run(const char* sql, const QDate& day, const char* parameter, const QString& value);

    engine::SqlDatabase& database_;
    int iCoyCode_;
    engine::SqlResult rows_;
};

}  // namespace brevant::bookings
