#pragma once

// Sends one message over SMTP with TLS: implicit TLS or STARTTLS as the server says, the
// server's certificate and host name checked against the system's trusted certificate
// authorities (and the extra CA file when one is set), a 10-second connect time-out, and a
// login with user name and password whenever the server offers one. The password is used for
// the login only: never logged, kept or written anywhere. libcurl logs in only when the server
// offers AUTH: a server that offers none gets no login (and refuses the mail itself if it needs
// one). The connect time-out covers the whole greeting, STARTTLS and login.
//
// Nothing is sent, and the error says why, when the sender is not one plain address, a
// recipient is not a plain address (see isPlainAddress), there is no recipient, an attachment
// or the extra CA file cannot be read.

#include "email/model/OutgoingMail.h"
#include "email/model/SmtpServerTable.h"

#include <QString>

namespace brevant::email {

struct SmtpLogin {
    QString userName;  // as typed; a server whose row logs in with the "From" address uses that
    QString password;
};

struct SendResult {
    bool sent = false;
    QString error;  // the mail library's own error text when not sent
};

// `serverReply`, when given, receives the server's last answer in its own words ("250 2.0.0 Ok:
// queued", "535 5.7.8 ..."), "" when it never answered: only what the server said, never what
// was sent to it.
SendResult sendMail(const OutgoingMail& mail, const SmtpServer& server, const SmtpLogin& login,
                    const QString& extraCaFile = {}, QString* serverReply = nullptr);

}  // namespace brevant::email
