#include "bookings/model/DayList.h"

#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "core/DateValue.h"
#include "core/TextValue.h"

namespace brevant::bookings {

namespace {
const char* const kDayListQuery =
    "SELECT *, _RECNO FROM VRBOOKING WHERE COYCODE =:iCoyCode AND (BOOKDATE =:dtDate OR REMDATE =:dtDate) ORDER BY ARRIVAL ASC";
const char* const kNameSearch =
    "SELECT *, _RECNO FROM VRBOOKING WHERE COYCODE =:iCoyCode AND UPPER(PARTY) LIKE UPPER(:sParty) AND BOOKDATE =:dtDate";
const char* const kReasonList =
    "SELECT *, _RECNO FROM VRBOOKING WHERE COYCODE =:iCoyCode AND BOOKDATE =:dtDate AND SERVICE LIKE :sService "
    "ORDER BY ARRIVAL ASC";
const char* const kStaffList =
    "SELECT *, _RECNO FROM VRBOOKING WHERE COYCODE =:iCoyCode AND BOOKDATE =:dtDate AND SERVER =:sServer "
    "ORDER BY ARRIVAL ASC";
const char* const kReminderList =
    "SELECT *, _RECNO FROM VRBOOKING WHERE COYCODE =:iCoyCode AND REMDATE =:dtDate ORDER BY ARRIVAL ASC";

QString contains(const QString& text) { return QLatin1Char('%') + text + QLatin1Char('%'); }
}  // namespace

int64_t DayList::bookingId(int row) const
{
    const int column = rows_.columnIndex(data::vrbooking::BOOKINGID);
    return row >= 0 && row < size() && column >= 0 ? rows_.rows[size_t(row)][size_t(column)].asInt() : -1;
}

int DayList::rowOf(int64_t id) const
{
    for (int row = 0; row < size(); ++row)
        if (bookingId(row) == id)
            return row;
    return -1;
}

std::optional<uint32_t> DayList::recno(int row) const
{
    const int column = rows_.columnIndex("_RECNO");
    if (row < 0 || row >= size() || column < 0)
        return std::nullopt;
    return uint32_t(rows_.rows[size_t(row)][size_t(column)].asInt());
}

void DayList::forget(int row)
{
    if (row >= 0 && row < size())
        rows_.rows.erase(rows_.rows.begin() + row);
}

int DayList::refresh(const QDate& day, Mode mode, int currentRow, int iCnt)
{
    const int64_t remembered = bookingId(currentRow);
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode_).set("dtDate", core::dateValue(day));
    rows_ = database_.query(kDayListQuery, parameters);
    if (rows_.empty())
        return -1;
    switch (mode) {
    case Mode::Added: return size() - 1;
    case Mode::Edited:
        if (const int row = rowOf(remembered); size() == iCnt && row >= 0)
            return row;
        return 0;
    case Mode::Plain: break;
    }
    return 0;
}

int DayList::run(const char* sql, const QDate& day, const char* parameter, const QString& value)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode_).set("dtDate", core::dateValue(day)).set(parameter, core::textValue(value));
    rows_ = database_.query(sql, parameters);
    return rows_.empty() ? -1 : 0;
}

int DayList::searchByName(const QDate& day, const QString& text)
{
    return run(kNameSearch, day, "sParty", contains(text.trimmed()));
}

int DayList::listByReason(const QDate& day, const QString& text)
{
    return run(kReasonList, day, "sService", contains(text));
}

int DayList::listByStaff(const QDate& day, const QString& text) { return run(kStaffList, day, "sServer", text); }

int DayList::listReminders(const QDate& day)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode_).set("dtDate", core::dateValue(day));
    rows_ = database_.query(kReminderList, parameters);
    return rows_.empty() ? -1 : 0;
}

}  // namespace brevant::bookings
