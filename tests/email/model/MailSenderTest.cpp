// Sending through a real SMTP server on 127.0.0.1 (aiosmtpd) with TLS from a test certificate
// authority: both kinds of TLS deliver to every recipient with the right login, and a wrong
// password, a certificate nobody vouches for, a server that is down and a file that cannot be
// read all end in "not sent" with the reason.

#include "email/model/MailSender.h"
#include "email/SmtpTestServer.h"

#include "email/ParsedMail.h"
#include "support/TempFolder.h"

#include <QElapsedTimer>
#include <fstream>
#include <gtest/gtest.h>

using namespace brevant::email;
namespace bt = brevant::test;

namespace {

OutgoingMail bookingMail()
{
    OutgoingMail mail;
    mail.from = "Front Counter <counter@brevant-shop.com>";
    mail.to = "Ann Lee <ann@example.org>; bob@example.net";
    mail.cc = "\"Lee, Carol\" <carol@example.org>";
    mail.bcc = "owner@brevant-shop.com";
    mail.subject = "Ihre Buchung – Dienstag";
    mail.body = "Dear Ann,\r\n.\r\n..and a line that starts with dots.\r\nFrom the front counter\r\n";
    return mail;
}

const QStringList kEnvelopeRecipients = {"ann@example.org", "bob@example.net", "carol@example.org",
                                         "owner@brevant-shop.com"};

SmtpServer serverAt(const bt::SmtpTestServer& server, TlsMode tls, LoginName login = LoginName::UserName)
{
    return {QStringLiteral("localhost"), server.port(), tls, login};
}

const SmtpLogin kLogin{QStringLiteral("counter"), QStringLiteral("Pa55-w0rd!x")};

}  // namespace

TEST(MailSender, BothKindsOfTlsDeliverToEveryRecipient)
{
    for (const TlsMode tls : {TlsMode::StartTls, TlsMode::Implicit}) {
        const char* kind = tls == TlsMode::StartTls ? "STARTTLS" : "implicit TLS";
        bt::SmtpTestServer server({.tls = tls});
        const SendResult result =
            sendMail(bookingMail(), serverAt(server, tls), kLogin, bt::testCertificates().caFile);
        ASSERT_TRUE(result.sent) << kind << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.isEmpty());

        const auto received = server.received();
        ASSERT_EQ(received.size(), 1u) << kind;
        EXPECT_EQ(received[0].mailFrom, "counter@brevant-shop.com") << kind;
        EXPECT_EQ(received[0].recipients, kEnvelopeRecipients) << kind;
        EXPECT_EQ(received[0].loginName, "counter") << kind;

        const auto parsed = bt::parseMail(received[0].message);
        EXPECT_EQ(parsed.header("Subject"), "Ihre Buchung – Dienstag") << kind;
        EXPECT_EQ(parsed.header("To"), "Ann Lee <ann@example.org>, bob@example.net") << kind;
        EXPECT_EQ(parsed.headerCount("Bcc"), 0) << kind;
        EXPECT_FALSE(received[0].message.contains("owner@brevant-shop.com")) << kind;
        EXPECT_EQ(parsed.body, QString(bookingMail().body)) << kind;
    }
}

TEST(MailSender, TheServerTableChoosesServerAndLoginName)
{
    bt::SmtpTestServer server({.tls = TlsMode::StartTls, .userName = "counter@brevant-shop.com"});
    bt::TempFolder folder;
    std::ofstream(folder / "brevant.ini") << "[SmtpServers]\nbrevant-shop.com="
                                          << server.serverTableLine(LoginName::FromAddress).toStdString() << "\n";
    const QString settings = QString::fromStdString((folder / "brevant.ini").string());
    const SendResult result = sendMail(bookingMail(), smtpServerFor(settings, "brevant-shop.com"),
                                       {"typed user name", kLogin.password}, bt::testCertificates().caFile);
    ASSERT_TRUE(result.sent) << result.error.toStdString();
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].loginName, "counter@brevant-shop.com");
}

TEST(MailSender, AWrongLoginIsNotSent)
{
    bt::SmtpTestServer server;
    for (const SmtpLogin& login : {SmtpLogin{"counter", "wrong"}, SmtpLogin{"someone", kLogin.password}}) {
        const SendResult result = sendMail(bookingMail(), serverAt(server, TlsMode::StartTls), login,
                                           bt::testCertificates().caFile);
        EXPECT_FALSE(result.sent);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(result.error.contains("wrong")) << "the password is never shown";
    }
    EXPECT_TRUE(server.received().empty());
}

TEST(MailSender, ACertificateNoTrustedAuthoritySignedIsRefused)
{
    struct Case {
        const char* what;
        bool selfSigned;
        QString extraCa;
    };
    const std::vector<Case> cases = {
        {"self-signed certificate", true, bt::testCertificates().caFile},
        {"no extra CA: the system's authorities do not know the test CA", false, QString()},
        {"an unrelated extra CA", false, bt::testCertificates().otherCaFile},
    };
    for (const auto& c : cases) {
        for (const TlsMode tls : {TlsMode::StartTls, TlsMode::Implicit}) {
            bt::SmtpTestServer server({.tls = tls, .untrustedCertificate = c.selfSigned});
            const SendResult result = sendMail(bookingMail(), serverAt(server, tls), kLogin, c.extraCa);
            EXPECT_FALSE(result.sent) << c.what;
            EXPECT_TRUE(result.error.contains("certificate", Qt::CaseInsensitive))
                << c.what << ": " << result.error.toStdString();
            EXPECT_TRUE(server.received().empty()) << c.what;
        }
    }
}

TEST(MailSender, TheHostNameMustMatchTheCertificate)
{
    // Signed by the trusted test authority, but for "mail.example.org", not "localhost".
    for (const TlsMode tls : {TlsMode::StartTls, TlsMode::Implicit}) {
        bt::SmtpTestServer server({.tls = tls, .certificateForOtherHost = true});
        const SendResult result = sendMail(bookingMail(), serverAt(server, tls), kLogin, bt::testCertificates().caFile);
        EXPECT_FALSE(result.sent);
        EXPECT_TRUE(result.error.contains("localhost")) << result.error.toStdString();
        EXPECT_TRUE(server.received().empty());
    }
    // The same authority's certificate for the right name is fine, by name or by address.
    bt::SmtpTestServer server({.tls = TlsMode::Implicit});
    const SmtpServer byAddress{"127.0.0.1", server.port(), TlsMode::Implicit, LoginName::UserName};
    const SendResult result = sendMail(bookingMail(), byAddress, kLogin, bt::testCertificates().caFile);
    EXPECT_TRUE(result.sent) << result.error.toStdString();
}

TEST(MailSender, AServerThatIsDownFailsQuickly)
{
    QElapsedTimer timer;
    timer.start();
    const SmtpServer down{"127.0.0.1", bt::closedPort(), TlsMode::StartTls, LoginName::UserName};
    const SendResult result = sendMail(bookingMail(), down, kLogin, bt::testCertificates().caFile);
    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(MailSender, AttachmentsArriveByteForByte)
{
    bt::TempFolder folder;
    QByteArray allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes += static_cast<char>(i);
    allBytes = allBytes.repeated(400);  // ~100 KB
    const QString path = QString::fromStdString((folder / "Übersicht.bin").string());
    bt::writeFile(folder / "Übersicht.bin", allBytes.toStdString());
    bt::SmtpTestServer server({.tls = TlsMode::Implicit});
    OutgoingMail mail = bookingMail();
    mail.attachments = {path};
    const SendResult result = sendMail(mail, serverAt(server, TlsMode::Implicit), kLogin, bt::testCertificates().caFile);
    ASSERT_TRUE(result.sent) << result.error.toStdString();
    ASSERT_EQ(server.received().size(), 1u);
    const auto parsed = bt::parseMail(server.received()[0].message);
    ASSERT_EQ(parsed.attachments.size(), 1u);
    EXPECT_EQ(parsed.attachments[0].fileName, "Übersicht.bin");
    EXPECT_EQ(parsed.attachments[0].data, allBytes);
}

TEST(MailSender, WhatCannotBeSentIsRefusedBeforeConnecting)
{
    bt::TempFolder folder;
    const QString missing = QString::fromStdString((folder / "missing.pdf").string());
    const SmtpServer down{"127.0.0.1", bt::closedPort(), TlsMode::StartTls, LoginName::UserName};
    struct Case {
        const char* what;
        OutgoingMail mail;
        QString extraCa;
        QString mentioned;  // the error names it
    };
    std::vector<Case> cases;
    OutgoingMail mail = bookingMail();
    mail.attachments = {missing};
    cases.push_back({"unreadable attachment", mail, {}, missing});
    mail = bookingMail();
    mail.to = mail.cc = mail.bcc = " ; ";
    cases.push_back({"no recipient", mail, {}, "recipient"});
    mail = bookingMail();
    mail.bcc = "ann@example.org\r\nRCPT TO:evil@x";
    cases.push_back({"line break in an address", mail, {}, "evil@x"});
    mail = bookingMail();
    mail.from = "";
    cases.push_back({"no sender", mail, {}, "send from"});
    cases.push_back({"unreadable CA file", bookingMail(), missing, missing});
    for (const auto& c : cases) {
        const SendResult result = sendMail(c.mail, down, kLogin, c.extraCa);
        EXPECT_FALSE(result.sent) << c.what;
        EXPECT_TRUE(result.error.contains(c.mentioned)) << c.what << ": " << result.error.toStdString();
        EXPECT_FALSE(result.error.contains("connect", Qt::CaseInsensitive)) << c.what << ": " << result.error.toStdString();
    }
}
