#pragma once

// What another subsystem asks of the e-mail screen through its door (ui/common/Doors.h): the
// bookings screen's reminders to a staff member and to a customer. The user completes the
// message and sends it; the opener reads back whether it went and the address typed, if any.

#include "email/model/MailSender.h"
#include "email/model/OutgoingMail.h"

#include <QList>
#include <QString>
#include <functional>

namespace brevant::email {

struct EmailScreenAnswer {
    bool sent = false;
    QString newAddress;  // the address sent to, only when the request gave none
};

struct EmailScreenRequest {
    QString dataFolder;
    QString settingsFile;
    int iCoyCode = 0;
    QString address;         // the recipient; may be blank
    QString type;            // the kind of message, which chooses the standard text
    QString attachmentFile;  // a file to attach; blank for none
    bool useStandardText = false;
    QString text;     // the prepared text, when the standard text is not used
    QString subject;  // goes straight into the subject field
    // Attachments made for the sender's address (a calendar entry, say); called with "" to list
    // them before the address is known.
    std::function<QList<MadeAttachment>(const QString& fromAddress)> makeAttachments;
    // Runs the send for the opener, which may refuse it or record it under a lock of its own;
    // runs beside the window, not on its thread.
    std::function<SendResult(const std::function<SendResult()>& send)> guardSend;
    using Answer = EmailScreenAnswer;
};

}  // namespace brevant::email
