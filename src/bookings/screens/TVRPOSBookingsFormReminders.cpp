// The bookings screen's reminder watch: the 30-second tick that pops up a reminder falling due,
// switching reminders on and off, and the day's reminders in the grid.

#include "bookings/screens/TVRPOSBookingsForm.h"

#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/model/ReminderDue.h"
#include "bookings/screens/TBookingsReminderForm.h"
#include "core/Clock.h"
#include "core/TextValue.h"
#include "data/BookingTables.h"
#include "engine/EngineError.h"
#include "ui/common/Prompts.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace brevant::bookings {

void TVRPOSBookingsForm::startReminderTimer()
{
    if (bTimerOn)
        Timer1->start();
}

void TVRPOSBookingsForm::rebuildReminderList(const QDate& day)
{
    if (!reminderList_)
        return;
    reminderDay_ = day;
    try {
        reminderList_->listReminders(day);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TVRPOSBookingsForm::Timer1Timer()
{
    if (!reminderList_)
        return;
    const int due = dueReminderRow(*reminderList_, core::now().toString(QStringLiteral("HH:mm")));
    if (due < 0)
        return;
    const int64_t bookingId = reminderList_->bookingId(due);
    if (bookingId == iLastId)
        return;
    Timer1->stop();
    // While a booking is being added the timer stays stopped until "Save" or "Cancel".
    if (bAdding)
        return;
    ui::beep(2);
    // The timer starts again once the window has closed (ChildScreens), unless a booking is being
    // added or edited by then.
    reminderWindow = children_.open<TBookingsReminderForm>(
        new TBookingsReminderForm(reminderText(*reminderList_, due), this), [this, bookingId](TBookingsReminderForm&) {
            reminderWindow.clear();  // off the screen; freed soon after
            iLastId = bookingId;
            if (const int row = dayList_ ? dayList_->rowOf(bookingId) : -1; row >= 0) {
                selectRow(row);
                ShowBookingDetails();
            }
        });
}

void TVRPOSBookingsForm::ActivateRemindersClick()
{
    if (bTimerOn) {
        activateRemindersButton->setText(QStringLiteral("Turn on reminders"));
        bTimerOn = false;
        Timer1->stop();
        return;
    }
    rebuildReminderList(calendar->selectedDate());
    activateRemindersButton->setText(QStringLiteral("Turn off reminders"));
    bTimerOn = true;
    // Switched on while a booking is entered, the timer starts with "Save" or "Cancel".
    if (bBrowsing)
        Timer1->start();
}

void TVRPOSBookingsForm::CheckRemindersClick()
{
    if (!dayList_)
        return;
    if (bReminders) {
        RefreshDayList(DayList::Mode::Plain);
        ShowBookingDetails();
        return;
    }
    int row = -1;
    try {
        row = dayList_->listReminders(calendar->selectedDate());
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    bReminders = true;
    checkRemindersButton->setText(QStringLiteral("All bookings"));
    fillGrid(row);
    if (row >= 0)
        ShowBookingDetails();
    else
        InitFields();
}

}  // namespace brevant::bookings
