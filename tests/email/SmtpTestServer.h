#pragma once

// A real SMTP server on 127.0.0.1 for the tests (Debian's python3-aiosmtpd), with TLS from a
// test certificate authority, a login that accepts one user name and password, and every
// message it accepts kept for the test to read.

#include "email/model/SmtpServerTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QProcess;

namespace brevant::test {

class TempFolder;

// Made once per test program in a temporary folder: a certificate authority, a server
// certificate it signed for "localhost" and 127.0.0.1, and a second authority that signed
// nothing the server shows.
struct TestCertificates {
    QString caFile;          // PEM of the authority that signed the server's certificate
    QString serverCertFile;  // PEM
    QString serverKeyFile;   // PEM
    QString otherCaFile;     // PEM of an unrelated authority
};
const TestCertificates& testCertificates();

class SmtpTestServer {
public:
    struct Options {
        email::TlsMode tls = email::TlsMode::StartTls;
        QString userName = QStringLiteral("counter");
        QString password = QStringLiteral("Pa55-w0rd!x");
        // Present a self-signed certificate no authority of the tests signed.
        bool untrustedCertificate = false;
        // Present a certificate the test authority signed for another host ("mail.example.org").
        bool certificateForOtherHost = false;
        // Answer each message only this long after it arrived, as a slow server does.
        int replyDelayMs = 0;
    };
    struct Received {
        QString mailFrom;         // the envelope sender
        QStringList recipients;   // the envelope recipients, in order
        QString loginName;        // the user name that logged in, "" when none did
        QByteArray message;       // the message as received (headers and body)
    };

    explicit SmtpTestServer(Options options);
    SmtpTestServer() : SmtpTestServer(Options{}) {}
    ~SmtpTestServer();  // stops the server
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int port() const { return port_; }
    // The messages accepted so far, oldest first.
    std::vector<Received> received() const;
    // The server-table line that sends a domain to this server, e.g.
    // "localhost,40123,starttls,user name".
    QString serverTableLine(email::LoginName login = email::LoginName::UserName) const;

private:
    Options options_;
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<TempFolder> spool_;  // removed after the server has stopped
    QString spoolFolder_;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens (a mail server that is down).
int closedPort();

// Sends the mail of `domain` to the server of `serverTableLine` (as serverTableLine() gives it)
// through the settings file, which also comes to trust the tests' certificate authority.
void routeDomain(const QString& settingsFile, const QString& domain, const QString& serverTableLine);

// The sends that fail at the server: down, refusing the login, or showing a certificate no
// authority of the tests signed.
struct FailedSend {
    const char* name;
    bool untrustedCertificate;
    bool serverDown;
    const char* password;  // the one the sender tries
    SmtpTestServer::Options options() const;
    // The line that routes mail to the server, or to a closed port when it is down.
    QString serverTableLine(const SmtpTestServer& server) const;
};
const std::vector<FailedSend>& failedSends();

}  // namespace brevant::test
