// The bookings screen's reminder e-mails: to the booking's staff member and to its customer,
// through the e-mail screen, keeping an address typed for someone who had none.

#include "bookings/screens/TVRPOSBookingsForm.h"

#include "bookings/model/BookingLookup.h"
#include "bookings/model/CustomerReminder.h"
#include "bookings/model/ReminderClaim.h"
#include "bookings/model/ReminderAddresses.h"
#include "bookings/model/ReminderMail.h"
#include "core/DateValue.h"
#include "core/TextValue.h"
#include "data/BookingTables.h"
#include "email/model/EmailScreenRequest.h"
#include "engine/EngineError.h"
#include "ui/common/Doors.h"
#include "ui/common/Prompts.h"
#include "ui/common/ShowResult.h"

#include <QLineEdit>

namespace brevant::bookings {

namespace {

// What both reminder e-mails hand the e-mail screen.
email::EmailScreenRequest reminderMail(const QString& dataFolder, const QString& settingsFile, int iCoyCode,
                                       const QString& address, const QString& subject, const QString& body)
{
    email::EmailScreenRequest mail;
    mail.dataFolder = dataFolder;
    mail.settingsFile = settingsFile;
    mail.iCoyCode = iCoyCode;
    mail.address = address;
    mail.type = QStringLiteral("BOOKING");
    mail.useStandardText = false;
    mail.text = body;
    mail.subject = subject;
    return mail;
}

BookingForMail bookingForMail(const engine::Table& booking)
{
    using namespace data::vrbooking;
    return {core::trimmedText(booking, PARTY), core::textOf(booking.value(NOTES)), core::qDateOf(booking.value(BOOKDATE)),
            core::trimmedText(booking, ARRIVAL)};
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
    std::optional<QString> onFile;
    try {
        onFile = staffAddress(dataFolder_.toStdString(), staffId);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    const email::EmailScreenRequest mail = reminderMail(dataFolder_, settingsFile_, iCoyCode, onFile.value_or(QString()),
                                                        staffReminderSubject(), staffReminderBody(booking));
    children_.remember(ui::openThroughDoor(
        mail, this, [this, staffId, found = onFile.has_value()](const email::EmailScreenAnswer& sent) {
            if (!sent.newAddress.isEmpty() && found)
                ui::showResult(this, keepStaffAddress(dataFolder_.toStdString(), staffId, sent.newAddress));
        }));
}

void TVRPOSBookingsForm::EmailReminderClick()
{
    if (!findCurrentBookingOrSayWhy())
        return;
    const QString customer = core::trimmedText(*BookingTable, data::vrbooking::CLICODE);
    if (customer.isEmpty()) {
        ui::refuse(this, QStringLiteral("Please make sure the booking is for a regular customer."));
        return;
    }
    const ListedBooking listed = listedBooking(currentRow());
    std::optional<QString> onFile;
    CustomerReminder reminder;
    try {
        reminder = customerReminderOf(*BookingTable, *connection_, *CntrlTable, iCoyCode);
        onFile = customerAddress(dataFolder_.toStdString(), iCoyCode, customer);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    email::EmailScreenRequest mail = reminderMail(dataFolder_, settingsFile_, iCoyCode, onFile.value_or(QString()),
                                                  customerReminderSubject(), customerReminderBody(reminder.booking));
    mail.makeAttachments = [reminder](const QString& from) {
        return QList<email::MadeAttachment>{customerReminderInvitation(reminder, from)};
    };
    // Claimed like an unattended run's send, so that the reminder goes only once even when a run
    // sends it at the same moment.
    mail.guardSend = [folder = dataFolder_, listed](const std::function<email::SendResult()>& send) {
        const ClaimResult claim = sendClaimedReminder(folder, listed.bookingId, listed.recno, send);
        switch (claim.outcome) {
        case ClaimOutcome::Sent:
            return email::SendResult{true, {}};
        case ClaimOutcome::NotMarked:
            // Said nowhere, as the screen has always done: the message has gone all the same,
            // and the booking simply stays unmarked.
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
    children_.remember(ui::openThroughDoor(
        mail, this, [this, customer, found = onFile.has_value()](const email::EmailScreenAnswer& sent) {
            if (!sent.newAddress.isEmpty() && found)
                ui::showResult(this, keepCustomerAddress(dataFolder_.toStdString(), iCoyCode, customer, sent.newAddress));
            // The claim marked the booking "Sent" as the message went.
            if (!sent.sent || !BookingTable)
                return;
            RefreshDayList(DayList::Mode::Plain);
            ShowBookingDetails();
            // A booking marked "Sent" no longer reminds anyone.
            if (reminderDay_.isValid())
                rebuildReminderList(reminderDay_);
        }));
}

}  // namespace brevant::bookings
