// The bookings screen's reminder e-mails: to the booking's staff member and to its customer,
// through the e-mail screen, keeping an address typed for someone who had none.

#include "bookings/screens/TVRPOSBookingsForm.h"

#include "bookings/model/BookingLookup.h"
#include "bookings/model/CustomerReminder.h"
#include "bookings/model/ReminderClaim.h"
#include "bookings/model/ReminderMail.h"
#include "core/DateValue.h"
#include "core/TextValue.h"
#include "data/BookingTables.h"
#include "data/CustomerTables.h"
#include "data/StaffTables.h"
#include "email/screens/TEmailOrderForm.h"
#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "ui/common/Prompts.h"

#include <QLineEdit>

namespace brevant::bookings {

namespace {

// What both reminder e-mails hand the e-mail screen.
void prepareReminderMail(email::TEmailOrderForm& screen, const QString& address, const QString& subject,
                         const QString& body)
{
    screen.sEmailAddress = address;
    screen.sType = QStringLiteral("BOOKING");
    screen.sFileLoc.clear();
    screen.bUseStandText = false;
    screen.sText = body;
    screen.subjectEdit->setText(subject);
}

BookingForMail bookingForMail(const engine::Table& booking)
{
    using namespace data::vrbooking;
    return {core::trimmedText(booking, PARTY), core::textOf(booking.value(NOTES)), core::qDateOf(booking.value(BOOKDATE)),
            core::trimmedText(booking, ARRIVAL)};
}

// Writes an address typed on the e-mail screen into the row the table is on, when it fits the
// column; a longer one is not cut short into a wrong address.
void storeNewAddress(engine::Table& table, const char* column, const QString& address)
{
    // An address the column cannot hold whole (too long, or with characters its code page
    // lacks) is not kept rather than kept as a wrong one; the message went out all the same.
    const std::string value = address.toStdString();
    if (value.size() > table.field(column).length || !table.codePage().unstorable(value).empty())
        return;
    table.edit();
    table.postChange([&] { table.setValue(column, engine::Value(value)); });
}
}  // namespace

void TVRPOSBookingsForm::StaffReminderClick()
{
    if (!findCurrentBookingOrSayWhy())
        return;
    const QString staffId = core::trimmedText(*BookingTable, data::vrbooking::SERVER);
    if (staffId.isEmpty()) {
        ui::refuse(this, QStringLiteral("Please make sure the booking has been allocated to a staff member."));
        return;
    }
    const BookingForMail booking = bookingForMail(*BookingTable);
    std::shared_ptr<engine::Table> staff;
    QString address;
    try {
        staff = engine::Table::open(dataFolder_.toStdString(), data::vrstaff::kTable);
        if (staff->locate(data::vrstaff::STAFFID, core::textValue(staffId)))
            address = core::trimmedText(*staff, data::vrstaff::EMAIL);
        else
            staff.reset();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    openScreen<email::TEmailOrderForm>(
        true,
        [this, staff](email::TEmailOrderForm& screen) {
            if (screen.sNewAddr.isEmpty() || !staff)
                return;
            try {
                storeNewAddress(*staff, data::vrstaff::EMAIL, screen.sNewAddr);
            } catch (const engine::EngineError& e) {
                ui::showError(this, e);
            }
        },
        [&](email::TEmailOrderForm& screen) {
            prepareReminderMail(screen, address, staffReminderSubject(), staffReminderBody(booking));
        });
}

void TVRPOSBookingsForm::EmailReminderClick()
{
    if (!findCurrentBookingOrSayWhy())
        return;
    const int row = currentRow();
    const QString customer = core::trimmedText(*BookingTable, data::vrbooking::CLICODE);
    if (customer.isEmpty()) {
        ui::refuse(this, QStringLiteral("Please make sure the booking is for a regular customer."));
        return;
    }
    const int64_t bookingId = dayList_->bookingId(row);
    const std::optional<uint32_t> recno = dayList_->recno(row);
    bool customerFound = false;
    QString address;
    CustomerReminder reminder;
    try {
        reminder = customerReminderOf(*BookingTable, *connection_, *CntrlTable, iCoyCode);
        customerFound = CliwipTable->locate(data::cliwip::CLICODE, core::textValue(customer));
        if (customerFound)
            address = core::trimmedText(*CliwipTable, data::cliwip::EMAILID);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    openScreen<email::TEmailOrderForm>(
        true,
        [this, customer, customerFound](email::TEmailOrderForm& screen) {
            if (!screen.sNewAddr.isEmpty() && customerFound && CliwipTable) {
                try {
                    if (CliwipTable->locate(data::cliwip::CLICODE, core::textValue(customer)))
                        storeNewAddress(*CliwipTable, data::cliwip::EMAILID, screen.sNewAddr);
                } catch (const engine::EngineError& e) {
                    ui::showError(this, e);
                }
            }
            // The claim marked the booking "Sent" as the message went.
            if (!screen.bSent || !BookingTable)
                return;
            RefreshDayList(DayList::Mode::Plain);
            ShowBookingDetails();
            // A booking marked "Sent" no longer reminds anyone.
            if (reminderDay_.isValid())
                rebuildReminderList(reminderDay_);
        },
        [&](email::TEmailOrderForm& screen) {
            prepareReminderMail(screen, address, customerReminderSubject(), customerReminderBody(reminder.booking));
            screen.makeAttachments = [reminder](const QString& from) {
                return QList<email::MadeAttachment>{customerReminderInvitation(reminder, from)};
            };
            // Claimed like an unattended run's send, so that the reminder goes only once even
            // when a run sends it at the same moment.
            screen.guardSend = [folder = dataFolder_, bookingId, recno](const std::function<email::SendResult()>& send) {
                const ClaimResult claim = sendClaimedReminder(folder, bookingId, recno, send);
                switch (claim.outcome) {
                case ClaimOutcome::Sent:
                    return email::SendResult{true, {}};
                case ClaimOutcome::NotMarked:
                    // The message has gone all the same; the booking simply stays unmarked.
                    return email::SendResult{true, {}};
                case ClaimOutcome::AlreadySent:
                    return email::SendResult{false, QStringLiteral("The reminder has been sent already.")};
                case ClaimOutcome::Gone:
                    return email::SendResult{false, QStringLiteral("The booking is no longer there.")};
                case ClaimOutcome::Busy:
                case ClaimOutcome::NotSent:
                    break;
                }
                return email::SendResult{false, claim.error};
            };
        });
}

}  // namespace brevant::bookings
