#pragma once

// The customer reminders that go out unattended: those of the company whose reminder date and
// time have come (or, asked to look ahead, whose booking falls within the next hours), whose
// booking has not begun yet, that are not "Sent", and whose customer has an e-mail address.

#include "bookings/model/CustomerReminder.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace brevant::bookings {

// A booking's times and state as VRBOOKING stores them.
struct ReminderTimes {
    QDate bookingDate;
    QString arrival;       // "hh:mm:ss"
    QDate reminderDate;    // invalid: no reminder
    QString reminderTime;  // "hh:mm:ss"; blank: from the start of the reminder day
    QString status;        // TABLESTAT
};

// Whether the reminder is to be sent at `now`; `aheadHours` 0 sends only reminders whose time
// has come.
bool customerReminderIsDue(const ReminderTimes& times, const QDateTime& now, int aheadHours);

struct DueReminder {
    CustomerReminder reminder;
    uint32_t recno = 0;
    QString address;  // the customer's e-mail address (CLIWIP)
};

struct DueReminders {
    std::vector<DueReminder> toSend;
    std::vector<CustomerReminder> withoutAddress;  // due, but the customer has no address
};

// The company's due reminders, in booking order.
DueReminders dueCustomerReminders(const QString& dataFolder, engine::SqlDatabase& database, engine::Table& control,
                                  int company, const QDateTime& now, int aheadHours);

}  // namespace brevant::bookings
