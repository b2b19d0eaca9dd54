// The e-mail screen driven through its widgets on a demo data folder, sending to a real SMTP
// server on 127.0.0.1: what it shows on opening, when "Send message" is allowed, the refusals
// in order, a successful and a failed send, the standard text files, the attachments, what
// it keeps in the settings file (never the password), and closing when the company's control
// table cannot be opened.

#include "email/ParsedMail.h"
#include "email/SmtpTestServer.h"

#include "data/DemoFolder.h"
#include "email/screens/TEmailOrderForm.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"
#include "core/IniFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

const QString kSender = QStringLiteral("bookings@harbourside.example");

QString pathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

class EmailScreen : public ::testing::Test {
protected:
    EmailScreen()
    {
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        std::filesystem::create_directories(folder / "program");
    }
    ~EmailScreen() override
    {
        if (screen && screen->isVisible()) {
            prompts->answers.push_back(true);
            screen->ExitClick();
        }
    }

    QString settingsFile() const { return pathText(folder / "program" / "ZRNCash.ini"); }
    QString programFile(const char* name) const { return pathText(folder / "program" / name); }

    // Sends the demo company's domain to `server`, trusting the test certificate authority.
    void routeTo(const bt::SmtpTestServer& server)
    {
        bt::routeDomain(settingsFile(), QStringLiteral("harbourside.example"), server.serverTableLine());
    }

    // Creates the screen as the bookings screen does, lets `prepare` set the opener's values,
    // then shows and activates it.
    email::TEmailOrderForm& open(const std::function<void(email::TEmailOrderForm&)>& prepare = {})
    {
        screen = std::make_unique<email::TEmailOrderForm>(pathText(folder / "data"), settingsFile());
        screen->iCoyCode = 1;
        screen->sType = QStringLiteral("BOOKING");
        if (prepare)
            prepare(*screen);
        screen->show();
        screen->FormActivate();
        return *screen;
    }

    // Fills what a counter user types before sending.
    void typeAccount(const QString& password = QStringLiteral("Pa55-w0rd!x"))
    {
        screen->passwordEdit->setText(password);
        screen->userNameEdit->setText(QStringLiteral("counter"));
    }

    std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (const auto& shown : prompts->shown)
            out.push_back(shown.kind == "beep" ? "beep" : shown.text);
        return out;
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<email::TEmailOrderForm> screen;
};

}  // namespace

TEST_F(EmailScreen, OpeningFillsTheScreenFromTheCompanyAndTheOpener)
{
    email::TEmailOrderForm& s = open([](email::TEmailOrderForm& opener) {
        opener.sEmailAddress = QStringLiteral("ann@example.com");
        opener.sText = QStringLiteral("Line one\r\nLine two");
        opener.sNewAddr = QStringLiteral("left over");
    });
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Sending emails for : Harbourside Hair & Beauty"));
    EXPECT_EQ(s.fromEdit->text(), kSender);
    EXPECT_EQ(s.sHostStr, QStringLiteral("harbourside.example"));
    EXPECT_EQ(s.toEdit->text(), QStringLiteral("ann@example.com"));
    EXPECT_EQ(s.body->toPlainText(), QStringLiteral("Line one\nLine two"));
    EXPECT_TRUE(s.sNewAddr.isEmpty());
    EXPECT_FALSE(s.retainMessage->isChecked());
    EXPECT_EQ(s.attachmentsList->topLevelItemCount(), 0);
    EXPECT_TRUE(s.sendButton->isEnabled());
    EXPECT_TRUE(texts().empty());
}

TEST_F(EmailScreen, WithoutTheCompanysControlTableTheScreenSaysWhyAndCloses)
{
    std::filesystem::remove(folder / "data" / "QMCntrl.DBF");
    email::TEmailOrderForm& s = open([](email::TEmailOrderForm& opener) {
        opener.sEmailAddress = QStringLiteral("ann@example.com");
        opener.bUseStandText = true;
    });
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_TRUE(QString::fromStdString(prompts->shown[0].text).contains("QMCNTRL", Qt::CaseInsensitive))
        << prompts->shown[0].text;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.isVisible(); }));
    EXPECT_EQ(s.result(), QDialog::Rejected);
    EXPECT_FALSE(s.bSent);
    EXPECT_TRUE(s.sNewAddr.isEmpty());
    EXPECT_EQ(prompts->shown.size(), 1u) << "said once";
}

TEST_F(EmailScreen, TheStandardTextIsCreatedEmptyLoadedAndKeptWhenRetained)
{
    // No file yet: it is created empty and the body stays as it was.
    email::TEmailOrderForm& first = open([](email::TEmailOrderForm& opener) { opener.bUseStandText = true; });
    EXPECT_TRUE(QFile::exists(programFile("Message.txt")));
    EXPECT_EQ(QFile(programFile("Message.txt")).size(), 0);
    EXPECT_TRUE(first.retainMessage->isChecked());
    first.body->setPlainText(QStringLiteral("Dear customer,\nSee you soon. Zoë"));
    prompts->answers.push_back(true);
    first.ExitClick();
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(bt::fileBytes((folder / "program" / "Message.txt")), "Dear customer,\r\nSee you soon. Zo\xc3\xab\r\n");

    // The next message of the kind starts from it.
    email::TEmailOrderForm& second = open([](email::TEmailOrderForm& opener) { opener.bUseStandText = true; });
    EXPECT_EQ(second.body->toPlainText(), QStringLiteral("Dear customer,\nSee you soon. Zoë"));
}

TEST_F(EmailScreen, EachKindOfMessageHasItsOwnFileAndContactRemindersNone)
{
    const struct {
        const char* type;
        const char* file;
    } cases[] = {{"INV", "Invoice.txt"}, {"STATE", "Statement.txt"}, {"QUOTE", "Quotes.txt"},
                 {"ORDER", "Orders.txt"}, {"BOOKING", "Message.txt"}, {"CONREM", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        QDir(pathText(folder / "program")).removeRecursively();
        QDir().mkpath(pathText(folder / "program"));
        email::TEmailOrderForm& s = open([&](email::TEmailOrderForm& opener) {
            opener.sType = QString::fromLatin1(c.type);
            opener.bUseStandText = true;
        });
        s.body->setPlainText(QStringLiteral("kept"));
        s.retainMessage->setChecked(true);
        prompts->answers.push_back(true);
        s.ExitClick();
        const QStringList written = QDir(pathText(folder / "program")).entryList({QStringLiteral("*.txt")});
        if (c.file)
            EXPECT_EQ(written, QStringList{QString::fromLatin1(c.file)});
        else
            EXPECT_TRUE(written.isEmpty());
    }
}

TEST_F(EmailScreen, TheFromAddressDecidesWhetherSendingIsAllowed)
{
    email::TEmailOrderForm& s = open();
    const struct {
        const char* typed;
        bool enabled;
        const char* host;
    } steps[] = {
        {"", false, "harbourside.example"},
        {"desk", false, "harbourside.example"},  // no at sign: nothing changes
        {"desk@", false, "harbourside.example"},  // nothing after it: nothing changes
        {"Desk@Hilltop.Example", true, "hilltop.example"},
        {"desk", true, "hilltop.example"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        s.fromEdit->setText(QString::fromUtf8(step.typed));
        EXPECT_EQ(s.sendButton->isEnabled(), step.enabled);
        EXPECT_EQ(s.sHostStr, QString::fromLatin1(step.host));
    }
}

TEST_F(EmailScreen, SendingRefusesInOrderWithABeepAndKeepsTheFields)
{
    email::TEmailOrderForm& s = open();
    s.fromEdit->clear();
    const struct {
        QLineEdit* field;
        const char* value;
        const char* refusal;
    } steps[] = {
        {s.passwordEdit, "secret", "Please enter your password."},
        {s.fromEdit, "desk@harbourside.example", "Please enter your email address."},
        {s.toEdit, "ann@example.com", "Please enter the destination address."},
        {s.userNameEdit, "counter", "Please enter your user name for this account."},
    };
    for (const auto& step : steps) {
        prompts->shown.clear();
        EXPECT_FALSE(s.SendMail());
        EXPECT_EQ(texts(), (std::vector<std::string>{"beep", step.refusal}));
        EXPECT_TRUE(s.isVisible());
        step.field->setText(QString::fromLatin1(step.value));
    }
    EXPECT_EQ(s.passwordEdit->text(), QStringLiteral("secret"));
    EXPECT_EQ(s.toEdit->text(), QStringLiteral("ann@example.com"));
}

TEST_F(EmailScreen, ASentMessageArrivesAndTheScreenReportsTheNewAddress)
{
    bt::SmtpTestServer server;
    routeTo(server);
    email::TEmailOrderForm& s = open([](email::TEmailOrderForm& opener) {
        opener.sText = QStringLiteral("Your booking is tomorrow.");
        opener.subjectEdit->setText(QStringLiteral("Booking reminder"));
    });
    typeAccount();
    s.toEdit->setText(QStringLiteral("ann@example.com"));
    s.ccEdit->setText(QStringLiteral("carla@harbourside.example"));
    s.bcEdit->setText(QStringLiteral("owner@harbourside.example"));
    s.requestReceipt->setChecked(true);
    s.sendButton->click();

    EXPECT_EQ(texts(), std::vector<std::string>{"Message sent successfully."});
    EXPECT_TRUE(s.bSent);
    EXPECT_EQ(s.sNewAddr, QStringLiteral("ann@example.com"));
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(s.passwordEdit->text().isEmpty());

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mailFrom, kSender);
    EXPECT_EQ(received[0].loginName, QStringLiteral("counter"));
    EXPECT_EQ(received[0].recipients,
              (QStringList{"ann@example.com", "carla@harbourside.example", "owner@harbourside.example"}));
    const bt::ParsedMail message = bt::parseMail(received[0].message);
    EXPECT_EQ(message.header(QStringLiteral("Subject")), QStringLiteral("Booking reminder"));
    EXPECT_EQ(message.header(QStringLiteral("To")), QStringLiteral("ann@example.com"));
    EXPECT_EQ(message.header(QStringLiteral("Cc")), QStringLiteral("carla@harbourside.example"));
    EXPECT_EQ(message.headerCount(QStringLiteral("Bcc")), 0);
    EXPECT_EQ(message.header(QStringLiteral("Disposition-Notification-To")), QLatin1Char('<') + kSender + QLatin1Char('>'));
    EXPECT_EQ(message.body, QStringLiteral("Your booking is tomorrow.\r\n"));
}

TEST_F(EmailScreen, AnAddressTheScreenKeepsMustBeOneAddressOfTheFormNameAtDomain)
{
    bt::SmtpTestServer server;
    routeTo(server);
    // Opened without a recipient, the screen hands the address sent to back to be kept.
    email::TEmailOrderForm& s = open([](email::TEmailOrderForm& opener) { opener.sText = QStringLiteral("Body"); });
    typeAccount();
    const std::string refusal = "To must be an e-mail address of the form name@domain (such as anna@shop.com.au).";
    for (const char* typed : {"ann at example.com", "ann@example", "Ann Lee <ann@example.com>",
                              "ann@example.com; bob@example.com"}) {
        SCOPED_TRACE(typed);
        prompts->shown.clear();
        s.toEdit->setText(QString::fromLatin1(typed));
        s.sendButton->click();
        EXPECT_EQ(texts(), (std::vector<std::string>{"beep", refusal}));
        EXPECT_EQ(s.focusWidget(), s.toEdit);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.toEdit->text(), QString::fromLatin1(typed)) << "what was typed stays, to be corrected";
    }
    EXPECT_TRUE(server.received().empty()) << "nothing sent";
    s.toEdit->setText(QStringLiteral(" ann@example.com "));
    s.sendButton->click();
    EXPECT_TRUE(s.bSent);
    EXPECT_EQ(s.sNewAddr, QStringLiteral("ann@example.com"));
}

TEST_F(EmailScreen, AnOpenerWithAnAddressGetsNoNewAddressEvenWhenToWasChanged)
{
    bt::SmtpTestServer server;
    routeTo(server);
    email::TEmailOrderForm& s = open([](email::TEmailOrderForm& opener) { opener.sEmailAddress = QStringLiteral("ann@example.com"); });
    typeAccount();
    // Not kept, so typed as any list of recipients.
    s.toEdit->setText(QStringLiteral("Ann Lee <ann.lee@example.com>"));
    s.sendButton->click();
    EXPECT_TRUE(s.bSent);
    EXPECT_TRUE(s.sNewAddr.isEmpty());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].recipients, QStringList{"ann.lee@example.com"});
}

TEST_F(EmailScreen, AFailedSendKeepsTheScreenOpenAndExitThenAsks)
{
    const struct {
        const char* name;
        std::function<QString()> route;  // the server-table line
        const char* password;
    } cases[] = {
        {"server down", [] { return QStringLiteral("localhost,%1,starttls,user name").arg(bt::closedPort()); },
         "Pa55-w0rd!x"},
        {"login refused", [] { return QString(); }, "wrong"},
        {"certificate not trusted", [] { return QString(); }, "Pa55-w0rd!x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts->shown.clear();
        bt::SmtpTestServer::Options options;
        options.untrustedCertificate = std::string(c.name) == "certificate not trusted";
        bt::SmtpTestServer server(options);
        const QString line = c.route();
        bt::routeDomain(settingsFile(), QStringLiteral("harbourside.example"),
                        line.isEmpty() ? server.serverTableLine() : line);
        email::TEmailOrderForm& s = open([](email::TEmailOrderForm& opener) { opener.sText = QStringLiteral("Body"); });
        typeAccount(QString::fromLatin1(c.password));
        s.toEdit->setText(QStringLiteral("ann@example.com"));
        s.sendButton->click();

        ASSERT_EQ(prompts->shown.size(), 1u);
        const QString shown = QString::fromStdString(prompts->shown[0].text);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Could not send message.\n"))) << shown.toStdString();
        EXPECT_GT(shown.size(), QStringLiteral("Could not send message.\n").size());
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(s.bSent);
        EXPECT_TRUE(s.sendButton->isEnabled());
        EXPECT_EQ(s.toEdit->text(), QStringLiteral("ann@example.com"));
        EXPECT_EQ(s.passwordEdit->text(), QString::fromLatin1(c.password));
        EXPECT_TRUE(server.received().empty());

        prompts->shown.clear();
        prompts->answers.push_back(false);
        s.ExitClick();
        EXPECT_TRUE(s.isVisible());
        prompts->answers.push_back(true);
        s.ExitClick();
        EXPECT_FALSE(s.isVisible());
        EXPECT_EQ(texts(), (std::vector<std::string>{"You did not send the message. Close anyway?",
                                                     "You did not send the message. Close anyway?"}));
    }
}

TEST_F(EmailScreen, AnAttachedFileIsListedAndArrivesIntact)
{
    bt::SmtpTestServer server;
    routeTo(server);
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.append(char(i * 7 % 256));
    const QString file = pathText(folder / "Job sheet 1042.pdf");
    bt::writeFile(folder / "Job sheet 1042.pdf", bytes.toStdString());
    email::TEmailOrderForm& s = open([&](email::TEmailOrderForm& opener) { opener.sFileLoc = file; });
    ASSERT_EQ(s.attachmentsList->topLevelItemCount(), 1);
    EXPECT_EQ(s.attachmentsList->topLevelItem(0)->text(0), QStringLiteral("Job sheet 1042.pdf"));
    EXPECT_EQ(s.attachmentsList->topLevelItem(0)->text(1), QStringLiteral("application/pdf"));
    typeAccount();
    s.toEdit->setText(QStringLiteral("ann@example.com"));
    s.sendButton->click();
    ASSERT_EQ(server.received().size(), 1u);

    const bt::ParsedMail message = bt::parseMail(server.received()[0].message);
    ASSERT_EQ(message.attachments.size(), 1u);
    EXPECT_EQ(message.attachments[0].fileName, QStringLiteral("Job sheet 1042.pdf"));
    EXPECT_EQ(message.attachments[0].contentType, QStringLiteral("application/pdf"));
    EXPECT_EQ(message.attachments[0].data, bytes);
}

TEST_F(EmailScreen, TheUserNameAndPlacementAreKeptButNeverThePassword)
{
    bt::SmtpTestServer server;
    routeTo(server);
    email::TEmailOrderForm& s = open([](email::TEmailOrderForm& opener) {
        opener.bUseStandText = true;
        opener.sText.clear();
    });
    typeAccount(QStringLiteral("Pa55-w0rd!x"));
    s.toEdit->setText(QStringLiteral("ann@example.com"));
    s.sendButton->click();
    ASSERT_TRUE(s.bSent);

    core::IniFile settings(settingsFile());
    EXPECT_EQ(settings.value(QStringLiteral("EmailOrderForm"), QStringLiteral("Name")), QStringLiteral("counter"));
    EXPECT_TRUE(settings.value(QStringLiteral("EmailOrderForm"), QStringLiteral("Width")).has_value());

    // The next time the user name is offered again.
    email::TEmailOrderForm& again = open();
    EXPECT_EQ(again.userNameEdit->text(), QStringLiteral("counter"));
    EXPECT_TRUE(again.passwordEdit->text().isEmpty());

    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file())
            continue;
        EXPECT_EQ(bt::fileBytes(entry.path()).find("Pa55-w0rd!x"), std::string::npos) << entry.path();
    }
}

TEST_F(EmailScreen, NeitherEscapeNorACloseRequestLeavesTheScreen)
{
    email::TEmailOrderForm& s = open();
    s.toEdit->setText(QStringLiteral("ann@example.com"));
    QTest::keyClick(s.toEdit, Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.close());
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.toEdit->text(), QStringLiteral("ann@example.com"));
    EXPECT_TRUE(texts().empty());
}
