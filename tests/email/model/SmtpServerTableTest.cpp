// The server table in the settings file: the built-in rows for each kind of provider, the table
// written into a file that has none (leaving the rest of the file alone), a shop's own lines,
// and lines that cannot be read.

#include "email/model/SmtpServerTable.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace brevant::email;
namespace bt = brevant::test;

namespace {

class SmtpServerTable : public ::testing::Test {
protected:
    void writeSettings(const std::string& text)
    {
        std::ofstream(settingsPath, std::ios::binary) << text;
    }
    QString settings() const { return QString::fromStdString(settingsPath.string()); }

    bt::TempFolder folder;
    std::filesystem::path settingsPath = folder / "brevant.ini";
};

void expectServer(const SmtpServer& server, const QString& host, int port, TlsMode tls, LoginName login,
                  const std::string& what)
{
    EXPECT_EQ(server.host, host) << what;
    EXPECT_EQ(server.port, port) << what;
    EXPECT_EQ(server.tls, tls) << what;
    EXPECT_EQ(server.login, login) << what;
}

}  // namespace

TEST_F(SmtpServerTable, BuiltInRowsServeEachKindOfProvider)
{
    struct Case {
        QString domain;
        QString host;
        int port;
        TlsMode tls;
        LoginName login;
    };
    const std::vector<Case> cases = {
        // An internet provider: its server is named after the customer's domain.
        {"clearline.net", "smtp.out.clearline.net", 465, TlsMode::Implicit, LoginName::UserName},
        // Webmail providers: one server, also for a second domain.
        {"postbox.com", "smtp.postbox.com", 465, TlsMode::Implicit, LoginName::UserName},
        {"quickmail.com", "smtp.quickmail.com", 587, TlsMode::StartTls, LoginName::FromAddress},
        {"quickmail.co.uk", "smtp.quickmail.com", 587, TlsMode::StartTls, LoginName::FromAddress},
        // Any other domain.
        {"brevant-shop.com", "SMTP.brevant-shop.com", 25, TlsMode::StartTls, LoginName::UserName},
        {"QuickMail.COM", "smtp.quickmail.com", 587, TlsMode::StartTls, LoginName::FromAddress},
        {"Shop.Example.ORG", "SMTP.shop.example.org", 25, TlsMode::StartTls, LoginName::UserName},
        {"mail.postbox.com", "SMTP.mail.postbox.com", 25, TlsMode::StartTls, LoginName::UserName},
    };
    for (const auto& c : cases)
        expectServer(smtpServerFor(settings(), c.domain), c.host, c.port, c.tls, c.login, c.domain.toStdString());
}

TEST_F(SmtpServerTable, AMissingTableIsWrittenIntoTheFileLeavingTheRestAlone)
{
    const std::string before =
        "; Brevant settings\r\n[Help]\r\nFile=C:\\KWT\\help.chm\r\n\r\n[Email]\r\nLastFrom=counter@shop.com\r\n";
    writeSettings(before);
    expectServer(smtpServerFor(settings(), "postbox.com"), "smtp.postbox.com", 465, TlsMode::Implicit,
                 LoginName::UserName, "first look-up");

    const std::string after = bt::fileBytes(settingsPath);
    EXPECT_EQ(after.substr(0, before.size()), before);
    for (const char* line : {"[SmtpServers]\r\n", "clearline.net=smtp.out.{domain},465,implicit,user name\r\n",
                             "postbox.com=smtp.postbox.com,465,implicit,user name\r\n",
                             "quickmail.com=smtp.quickmail.com,587,starttls,from address\r\n",
                             "quickmail.co.uk=smtp.quickmail.com,587,starttls,from address\r\n",
                             "*=SMTP.{domain},25,starttls,user name\r\n"})
        EXPECT_NE(after.find(line), std::string::npos) << line << " in\n" << after;

    // Once there, the table is read, not written again.
    smtpServerFor(settings(), "clearline.net");
    EXPECT_EQ(bt::fileBytes(settingsPath), after);
}

TEST_F(SmtpServerTable, AMissingFileGetsTheTable)
{
    expectServer(smtpServerFor(settings(), "clearline.net"), "smtp.out.clearline.net", 465, TlsMode::Implicit,
                 LoginName::UserName, "no file");
    EXPECT_NE(bt::fileBytes(settingsPath).find("[SmtpServers]"), std::string::npos);
}

TEST_F(SmtpServerTable, TheShopsOwnLinesWin)
{
    writeSettings("[SmtpServers]\n"
                  "postbox.com=mail.shop-relay.net, 2525 , STARTTLS , From Address\n"
                  "MyShop.Com=mx.{domain},465,implicit,user name\n"
                  "*=relay.shop.net,587,starttls,user name\n");
    const std::string before = bt::fileBytes(settingsPath);
    expectServer(smtpServerFor(settings(), "postbox.com"), "mail.shop-relay.net", 2525, TlsMode::StartTls,
                 LoginName::FromAddress, "changed built-in line");
    expectServer(smtpServerFor(settings(), "myshop.com"), "mx.myshop.com", 465, TlsMode::Implicit,
                 LoginName::UserName, "own line");
    // The shop's table has no clearline.net line: its "*" line serves it.
    expectServer(smtpServerFor(settings(), "clearline.net"), "relay.shop.net", 587, TlsMode::StartTls,
                 LoginName::UserName, "shop's * line");
    EXPECT_EQ(bt::fileBytes(settingsPath), before) << "a table that is there is not rewritten";
}

TEST_F(SmtpServerTable, LinesThatCannotBeReadFallBack)
{
    const std::vector<std::string> brokenLines = {
        "smtp.x.com,465,implicit",                 // a field short
        "smtp.x.com,465,implicit,user name,more",  // a field too many
        "smtp.x.com,port,implicit,user name",
        "smtp.x.com,0,implicit,user name",
        "smtp.x.com,70000,implicit,user name",
        "smtp.x.com,465,ssl,user name",
        "smtp.x.com,465,implicit,password",
        ",465,implicit,user name",
        "smtp x.com,465,implicit,user name",
        "",
    };
    for (const auto& broken : brokenLines) {
        writeSettings("[SmtpServers]\nbroken.com=" + broken + "\n*=relay.shop.net,587,starttls,from address\n");
        expectServer(smtpServerFor(settings(), "broken.com"), "relay.shop.net", 587, TlsMode::StartTls,
                     LoginName::FromAddress, "to the * line: " + broken);
        writeSettings("[SmtpServers]\nbroken.com=" + broken + "\n*=" + broken + "\n");
        expectServer(smtpServerFor(settings(), "broken.com"), "SMTP.broken.com", 25, TlsMode::StartTls,
                     LoginName::UserName, "to the built-in default: " + broken);
    }
}

TEST_F(SmtpServerTable, CaFileIsReadFromTheEmailSection)
{
    EXPECT_EQ(extraCaFile(settings()), "");
    writeSettings("[Email]\nLastFrom=a@b.com\n");
    EXPECT_EQ(extraCaFile(settings()), "");
    writeSettings("[SmtpServers]\nCaFile=wrong section\n[email]\ncafile = certs/shop ca.pem \n");
    EXPECT_EQ(extraCaFile(settings()), "certs/shop ca.pem");
}
