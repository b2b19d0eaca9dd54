#pragma once

// The six columns the bookings screen's grid shows for each booking of the day list, with
// their looked-up texts: "Name", "Note", "Staff", "Phone #", "Arrival time", "Reason"; and what
// the booking's colours depend on, read once per list rather than at every paint.

#include "bookings/DayList.h"
#include "engine/SqlDatabase.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace brevant::bookings {

struct DayListLine {
    QString name;     // PARTY
    QString note;     // NOTES
    QString staff;    // FNAME of the user whose USERNO is SERVER
    QString phone;    // PHONENUM of the customer's contact row
    QString arrival;  // the 12-hour form of ARRIVAL
    QString reason;   // SERVDESCR of the company's service SERVICE

    QDate bookingDate;      // BOOKDATE
    QDate reminderDate;     // REMDATE
    bool sent = false;      // TABLESTAT is "Sent"
    QString arrivalMinute;  // ARRIVAL as hh:mm
};

inline const QStringList kDayListTitles = {QStringLiteral("Name"),    QStringLiteral("Note"),
                                           QStringLiteral("Staff"),   QStringLiteral("Phone #"),
                                           QStringLiteral("Arrival time"), QStringLiteral("Reason")};

// The lines of the day list's rows, with the staff, phone and reason looked up.
std::vector<DayListLine> dayListLines(engine::SqlDatabase& database, const DayList& list, int iCoyCode);

}  // namespace brevant::bookings
