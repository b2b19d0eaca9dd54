#pragma once

// One message as the e-mail screen hands it to the sender.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace brevant::email {

// An attachment made by the program rather than read from a file, e.g. a calendar entry.
struct MadeAttachment {
    QString fileName;     // as the recipient sees it, e.g. "booking.ics"
    QString contentType;  // the whole type with its parameters, e.g. "text/calendar; charset=UTF-8"
    QByteArray content;
};

struct OutgoingMail {
    QString from;  // one address, as typed in "From"
    // Address lists as typed: addresses separated by commas or semicolons, each either bare
    // ("ann@example.com") or with a display name ("Ann Lee <ann@example.com>").
    QString to;
    QString cc;
    QString bcc;  // never written into the message, only given to the server
    QString subject;
    QString body;             // lines separated by "\r\n" or "\n"
    bool requestReceipt = false;  // ask the recipient's reader for a read receipt to `from`
    QStringList attachments;  // full paths of files to attach
    QList<MadeAttachment> madeAttachments;  // after the files
};

}  // namespace brevant::email
