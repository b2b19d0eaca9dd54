#pragma once

// The text of a message as it goes to the mail server (RFC 5322 with MIME, CRLF line ends,
// 7-bit only): Date, Message-ID, From, To, Cc, Subject and, when asked, a read-receipt request.
// The Bcc addresses never appear in it. The body goes as UTF-8 in quoted-printable, so that any
// text and any line length arrive unchanged; attachments make it multipart/mixed, each file a
// base64 part of its own. Line breaks typed into a header are turned into spaces: they can
// never start a header of their own.

#include "email/model/OutgoingMail.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace brevant::email {

// Thrown by buildMimeMessage when an attachment cannot be read; what() names the file.
class AttachmentError : public std::runtime_error {
public:
    explicit AttachmentError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Throws AttachmentError when a file of mail.attachments cannot be read.
QByteArray buildMimeMessage(const OutgoingMail& mail);

// The MIME type of a file by its name and contents, e.g. "application/pdf";
// "application/octet-stream" when nothing better is known.
QString contentTypeOf(const QString& path);

}  // namespace brevant::email
