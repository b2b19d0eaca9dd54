#pragma once

// The columns the bookings screen's grid shows for each booking of the day list: "Name", "Note",
// "Staff", "Phone #", "Arrival time", "Booking date" (only for a booking of another day, listed
// because its reminder falls on the day) and "Reason". The staff, phone and reason are looked up
// once per list, each distinct code once, and read from there when a cell is painted.

#include "engine/SqlDatabase.h"
#include "ui/common/ListColumn.h"

#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace brevant::bookings {

// The grid's columns, in order.
struct DayListColumn {
    enum { Name, Note, Staff, Phone, Arrival, BookingDate, Reason, Count };
};

// What a day list shows besides the bookings' own columns, by code.
struct DayListLookups {
    std::map<QString, QString> staff;    // FNAME of the user whose USERNO is SERVER
    std::map<QString, QString> phones;   // PHONENUM of the customer's contact row, by CLICODE
    std::map<QString, QString> reasons;  // SERVDESCR of the company's service SERVICE
    QDate day;                           // the day listed
};

DayListLookups lookUpDayList(engine::SqlDatabase& database, const engine::SqlResult& rows, int iCoyCode);

// The columns over the day list's result; the lookups are read as the cells are painted.
std::vector<ui::ListColumn> dayListColumns(std::shared_ptr<const DayListLookups> lookups);

}  // namespace brevant::bookings
