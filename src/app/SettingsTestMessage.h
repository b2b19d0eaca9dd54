#pragma once

// "Send a test message" on the settings screen: one short message through the real sender, on
// the server that the screen's mail server lines give the sender's domain, with the screen's
// certificate authority file; the answer says what the server said. The password is used for
// the login only.

#include "email/model/SmtpServerTable.h"

#include <QString>

namespace brevant::app {

struct TestMessage {
    QString to;
    QString from;
    QString userName;
    QString password;
};

struct TestMessageAnswer {
    bool sent = false;
    QString text;  // for the user: which server, and its answer or why nothing went
};

TestMessageAnswer sendTestMessage(const TestMessage& message, const email::SmtpServerLines& servers,
                                  const QString& caFile);

}  // namespace brevant::app
