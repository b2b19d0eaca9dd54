// The settings screen through its real widgets on a demo folder: read only until "Edit", "Save"
// writes the changed settings or names the field it refuses, "Cancel" shows what is stored, the
// close waits for a save or cancel; "Send a test message" sends through a real TLS mail server
// and shows its answer, and the password typed for it is masked and kept nowhere.

#include "EveryScreen.h"

#include "app/TMainForm.h"
#include "app/TSettingsForm.h"
#include "core/AccessLevels.h"
#include "email/SmtpTestServer.h"
#include "support/ReadmePictures.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>

namespace brevant::test {
namespace {

std::string fileText(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsScreenTest : public EveryScreenTest {
protected:
    SettingsScreenTest()
    {
        std::ofstream(settings().toStdString(), std::ios::binary) << "[Cash Program]\r\nTill=3\r\n";
    }
    ~SettingsScreenTest() override
    {
        if (form) {
            form->mode.set(ui::EditMode::Mode::Browse);
            form->reject();
        }
        core::setSessionAccessLevel(std::nullopt);
    }
    app::TSettingsForm& open()
    {
        form = std::make_unique<app::TSettingsForm>(data(), settings());
        form->iCoyCode = 1;
        showAndActivate(*form);
        return *form;
    }
    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;
        for (const auto& p : prompts->shown)
            texts.push_back(p.kind == "beep" ? "beep" : p.text);
        prompts->shown.clear();
        return texts;
    }

    std::unique_ptr<app::TSettingsForm> form;
};

TEST_F(SettingsScreenTest, ShowsTheSettingsReadOnlyUntilEditAndSaveWritesThem)
{
    auto& f = open();
    EXPECT_TRUE(f.dataFolderEdit->isReadOnly());
    EXPECT_FALSE(f.labelPrinterList->isEnabled());
    EXPECT_FALSE(f.saveButton->isEnabled());
    EXPECT_NE(f.mailServersEdit->toPlainText().indexOf("*=SMTP.{domain},25,starttls,user name"), -1)
        << "the built-in table while the file has none";

    QTest::keyClick(&f, Qt::Key_F3);
    ASSERT_TRUE(f.mode.editing());
    EXPECT_FALSE(f.dataFolderEdit->isReadOnly());
    EXPECT_FALSE(f.closeButton->isEnabled());
    f.dataFolderEdit->setText(data());
    f.passwordCodesEdit->setText(QStringLiteral("abc"));
    QTest::keyClick(&f, Qt::Key_F4);
    const auto refused = shown();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[1].rfind("Password codes cannot be used: it has 3 characters instead of 63.", 0), 0u)
        << refused[1];
    EXPECT_TRUE(f.mode.editing());
    EXPECT_EQ(fileText(settings()), "[Cash Program]\r\nTill=3\r\n") << "nothing written";

    f.passwordCodesEdit->clear();
    f.saveButton->click();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(f.mode.browsing());
    EXPECT_EQ(fileText(settings()), "[Cash Program]\r\nTill=3\r\n\r\n[Aliases]\r\nZRN=" + data().toStdString() + "\r\n");
}

TEST_F(SettingsScreenTest, CancelShowsWhatIsStoredAndTheScreenClosesOnlyWhileBrowsing)
{
    auto& f = open();
    f.editButton->click();
    f.dataFolderEdit->setText(QStringLiteral("/somewhere/else"));
    f.close();
    EXPECT_TRUE(f.isVisible()) << "a change is saved or cancelled first";
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "Save or cancel the changes first."}));
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_TRUE(f.mode.browsing());
    EXPECT_EQ(f.dataFolderEdit->text(), QString());
    f.closeButton->click();
    EXPECT_FALSE(f.isVisible());
    // Closing keeps only the window's placement.
    EXPECT_EQ(fileText(settings()).rfind("[Cash Program]\r\nTill=3\r\n\r\n[SettingsForm]\r\n", 0), 0u);
    EXPECT_EQ(fileText(settings()).find("ZRN"), std::string::npos);
}

TEST_F(SettingsScreenTest, TheMainWindowsSettingsButtonOpensItForAnAdministratorOnly)
{
    for (const std::optional<int> level : {std::optional<int>(), std::optional(1), std::optional(2)}) {
        core::setSessionAccessLevel(level);
        app::TMainForm window(data(), false);
        showAndActivate(window);
        EXPECT_EQ(window.settingsButton()->isEnabled(), !level || *level == 1);
        window.settingsButton()->click();
        QWidget* opened = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<app::TSettingsForm*>(top) && top->isVisible())
                opened = top;
        EXPECT_EQ(opened != nullptr, !level || *level == 1);
        if (opened)
            opened->close();
        window.close();
    }
}

struct TestSend {
    const char* name;
    const char* password;
    bool sent;
    const char* answer;  // a part of the answer shown
};

TEST_F(SettingsScreenTest, SendATestMessageShowsTheServersAnswerAndKeepsThePasswordNowhere)
{
    SmtpTestServer server;
    auto& f = open();
    f.editButton->click();
    f.mailServersEdit->setPlainText("brevant-shop.com=" + server.serverTableLine() + "\n*=SMTP.{domain},25,starttls,user name");
    f.caFileEdit->setText(testCertificates().caFile);
    f.testToEdit->setText(QStringLiteral("owner@example.org"));
    f.testFromEdit->setText(QStringLiteral("counter@brevant-shop.com"));
    f.testUserEdit->setText(QStringLiteral("counter"));
    EXPECT_EQ(f.testPasswordEdit->echoMode(), QLineEdit::Password);

    const TestSend sends[] = {
        {"the right password", "Pa55-w0rd!x", true, "The server answered: 250 Message accepted"},
        {"a wrong password", "wrong-Pa55", false, "The server answered: 535"},
    };
    for (const TestSend& send : sends) {
        SCOPED_TRACE(send.name);
        f.testPasswordEdit->setText(QString::fromLatin1(send.password));
        QTest::keyClick(&f, Qt::Key_F7);
        const QString answer = f.testAnswer->text();
        EXPECT_NE(answer.indexOf(QString::fromLatin1(send.answer)), -1) << answer.toStdString();
        EXPECT_NE(answer.indexOf(send.sent ? "went through localhost" : "was not sent through localhost"), -1)
            << answer.toStdString();
        EXPECT_EQ(answer.indexOf(QString::fromLatin1(send.password)), -1) << "the password is never shown";
        const auto said = shown();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], answer.toStdString());
    }
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].recipients, QStringList{"owner@example.org"});
    EXPECT_EQ(received[0].loginName, "counter");

    f.saveButton->click();
    EXPECT_TRUE(f.mode.browsing());
    const std::string file = fileText(settings());
    EXPECT_NE(file.find("brevant-shop.com=" + server.serverTableLine().toStdString()), std::string::npos) << file;
    EXPECT_EQ(file.find("Pa55"), std::string::npos) << "the password is kept nowhere: " << file;
}

TEST_F(SettingsScreenTest, ATestMessageNeedsBothAddresses)
{
    auto& f = open();
    f.sendTestButton->click();
    EXPECT_EQ(f.testAnswer->text(), "Type the address to send the test message to.");
    f.testToEdit->setText(QStringLiteral("owner@example.org"));
    f.testFromEdit->setText(QStringLiteral("not an address"));
    f.sendTestButton->click();
    EXPECT_EQ(f.testAnswer->text(), "Type one e-mail address to send the test message from.");
}

TEST_F(SettingsScreenTest, APictureOfTheScreenIsTakenForTheReadme)
{
    SmtpTestServer server;
    auto& f = open();
    f.editButton->click();
    f.dataFolderEdit->setText(QStringLiteral("/srv/shop-data"));
    f.mailServersEdit->setPlainText("myshop.example=mail.myprovider.example,587,starttls,user name\n"
                                    "brevant-shop.com=" + server.serverTableLine() +
                                    "\n*=SMTP.{domain},25,starttls,user name");
    f.caFileEdit->setText(testCertificates().caFile);
    f.testToEdit->setText(QStringLiteral("owner@example.org"));
    f.testFromEdit->setText(QStringLiteral("counter@brevant-shop.com"));
    f.testUserEdit->setText(QStringLiteral("counter"));
    f.testPasswordEdit->setText(QStringLiteral("Pa55-w0rd!x"));
    f.sendTestButton->click();
    f.caFileEdit->setText(QStringLiteral("/etc/ssl/certs/shop-ca.pem"));
    f.mailServersEdit->setPlainText("myshop.example=mail.myprovider.example,587,starttls,user name\n"
                                    "*=SMTP.{domain},25,starttls,user name");
    f.layout()->activate();
    QApplication::processEvents();
    keepReadmePicture(pictureOfTheScreen({&f}), QStringLiteral("settings-screen.png"));
    f.CancelClick();
}

}  // namespace
}  // namespace brevant::test
