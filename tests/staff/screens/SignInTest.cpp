// Signing in at start-up, through the real dialog on a demo folder: the right password lets the
// user in with their access level, anything else is refused without saying which part was wrong,
// an inactive password is refused, and a folder without users asks nothing. Each attempt is
// written to the security log, which a missing or locked log does not stop; a user table that
// cannot be read is reported in the engine's words.

#include "staff/SecurityLogRows.h"
#include "data/DemoFolder.h"
#include "data/PasswordEncoding.h"
#include "data/TableDefinition.h"
#include "engine/SqlDatabase.h"
#include "engine/FileLock.h"
#include "engine/Table.h"
#include "staff/screens/SignIn.h"
#include "staff/screens/TSecurityLogForm.h"
#include "staff/screens/TSignInForm.h"
#include "support/LockHolder.h"
#include "support/PromptRecorder.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"
#include "core/Clock.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class SignIn : public ::testing::Test {
protected:
    SignIn()
    {
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        database = std::make_unique<engine::SqlDatabase>(folder / "data");
    }
    ~SignIn() override { staff::setSignedInUser(std::nullopt); }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<engine::SqlDatabase> database;
};

}  // namespace

TEST_F(SignIn, OnlyTheRightPasswordOfAnActiveUserLetsTheUserIn)
{
    const std::string wrong = "The staff id or the password is not right.";
    struct Case {
        const char* id;
        const char* password;
        int level;            // 0: refused
        std::string message;  // the refusal
    };
    const std::vector<Case> cases = {
        {"100", "demo", 1, ""},
        {"101", " demo ", 2, ""},
        {"102", "demo", 3, ""},
        {"100", "wrong", 0, wrong},
        {"100", "DEMO", 0, wrong},
        {"999", "demo", 0, wrong},
        {"", "demo", 0, wrong},
        {"100", "", 0, wrong},
        {"100", "demo!", 0, wrong},
        {"100", "de mo", 0, wrong},
        {"100", "' OR '1'='1", 0, wrong},
        {"103", "demo", 0, "This password is not active.  Ask the system administrator."},
    };
    for (const auto& c : cases) {
        staff::setSignedInUser(std::nullopt);
        prompts->shown.clear();
        staff::TSignInForm form(*database);
        form.show();
        form.staffId->setText(c.id);
        form.password->setText(c.password);
        form.signInButton->click();
        EXPECT_TRUE(form.password->text().isEmpty()) << c.id << "/" << c.password << ": the password is not kept";
        if (c.level > 0) {
            EXPECT_EQ(form.result(), QDialog::Accepted) << c.id << "/" << c.password;
            ASSERT_TRUE(staff::signedInUser()) << c.id;
            EXPECT_EQ(staff::signedInUser()->userNo, c.id);
            EXPECT_EQ(staff::signedInUser()->accessLevel, c.level);
            EXPECT_TRUE(prompts->shown.empty());
        } else {
            EXPECT_TRUE(form.isVisible()) << c.id << "/" << c.password << ": the dialog stays for another try";
            EXPECT_FALSE(staff::signedInUser());
            ASSERT_EQ(prompts->shown.size(), 2u) << c.id << "/" << c.password;
            EXPECT_EQ(prompts->shown[0].kind, "beep");
            EXPECT_EQ(prompts->shown[1].text, c.message) << c.id << "/" << c.password;
        }
    }
}

TEST_F(SignIn, CancelSignsNobodyIn)
{
    staff::TSignInForm form(*database);
    form.show();
    form.cancelButton->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(staff::signedInUser());
}

TEST_F(SignIn, AFolderWithoutUsersAsksNothing)
{
    bt::TempFolder empty;
    for (const auto& table : data::allTableDefinitions())
        if (table.name == "QELPWORD")
            data::createDefinedTable(empty.path(), table);
    engine::SqlDatabase none(empty.path());
    EXPECT_FALSE(staff::signInNeeded(none));
    EXPECT_TRUE(staff::signIn(QString::fromStdString(empty.path().string())));
    engine::SqlDatabase demo((folder / "data"));
    EXPECT_TRUE(staff::signInNeeded(demo));
}

TEST_F(SignIn, TheTypedPasswordIsWrittenNowhere)
{
    const std::string secret = "Zq9_secretX";
    {
        auto users = engine::Table::open(folder / "data", "QELPWORD");
        ASSERT_TRUE(users->locate("USERNO", engine::Value("100")));
        users->edit();
        users->setValue("PWORD", engine::Value(data::GetEncryptedPassword(secret)));
        users->post();
    }
    staff::TSignInForm form(*database);
    form.show();
    form.staffId->setText("100");
    form.password->setText(QString::fromStdString(secret));
    form.signInButton->click();
    ASSERT_EQ(form.result(), QDialog::Accepted);
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!file.is_regular_file())
            continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(secret), std::string::npos) << file.path();
    }
}

TEST_F(SignIn, EachAttemptIsLoggedWithTheTypedIdButNeverThePassword)
{
    core::setNow(QDateTime(QDate(2026, 12, 17), QTime(8, 4, 5)));
    struct Case {
        const char* id;
        const char* password;
        int userNo;
        const char* firstName;
        const char* lastName;
        const char* purpose;
    };
    const std::vector<Case> cases = {
        {"101", "demo", 101, "Ben", "Tarrant", "Signed in"},
        {"100", "Wr0ng_pass", 100, "Aroha", "Wiremu", "Sign-in failed"},
        {"103", "demo", 103, "Dev", "Raman", "Sign-in failed"},  // not active
        {"999", "Zz_secret9", 999, "", "", "Sign-in failed"},
    };
    for (const auto& c : cases) {
        staff::TSignInForm form(*database);
        form.show();
        form.staffId->setText(c.id);
        form.password->setText(c.password);
        form.signInButton->click();
    }
    core::setNow(QDateTime());

    const auto rows = bt::securityLogRowsAfter(folder / "data", 6);
    ASSERT_EQ(rows.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rows[i]["USERNO"].toInt(), cases[i].userNo) << i;
        EXPECT_EQ(rows[i]["FNAME"].toString().toStdString(), cases[i].firstName) << i;
        EXPECT_EQ(rows[i]["LNAME"].toString().toStdString(), cases[i].lastName) << i;
        EXPECT_EQ(rows[i]["PURPOSE"].toString().toStdString(), cases[i].purpose) << i;
        EXPECT_EQ(rows[i]["ENDATE"].toString().toStdString(), "2026-12-17") << i;
        EXPECT_EQ(rows[i]["ENTIME"].toString().toStdString(), "08:04") << i;
    }
    const std::string log = bt::fileBytes(folder / "data" / "SECLOG.dbf");
    for (const char* password : {"Wr0ng_pass", "Zz_secret9"})
        EXPECT_EQ(log.find(password), std::string::npos) << password;

    // The security log screen lists them first, as the newest day.
    staff::TSecurityLogForm screen(QString::fromStdString((folder / "data").string()));
    screen.show();
    screen.FormActivate();
    const auto* model = screen.grid->model();
    for (int row = 0; row < int(cases.size()); ++row) {
        EXPECT_EQ(model->index(row, 0).data().toString().toStdString(), cases[size_t(row)].firstName) << row;
        EXPECT_EQ(model->index(row, 3).data().toString().toStdString(), "08:04") << row;
        EXPECT_EQ(model->index(row, 4).data().toString().toStdString(), cases[size_t(row)].purpose) << row;
    }
}

TEST_F(SignIn, AMissingOrLockedLogDoesNotStopTheSignIn)
{
    struct Case {
        const char* log;
        std::function<std::unique_ptr<bt::LockHolder>()> prepare;
    };
    const std::vector<Case> cases = {
        {"locked",
         [&] {
             return std::make_unique<bt::LockHolder>(folder / "data", "SECLOG.dbf",
                                                     engine::LockLayout{false, 0, 0}.headerLockOffset());
         }},
        {"missing",
         [&] {
             std::filesystem::remove(folder / "data" / "SECLOG.dbf");
             return nullptr;
         }},
    };
    for (const auto& c : cases) {
        const auto held = c.prepare();
        staff::setSignedInUser(std::nullopt);
        staff::TSignInForm form(*database);
        form.show();
        form.staffId->setText("101");
        form.password->setText("demo");
        form.signInButton->click();
        EXPECT_EQ(form.result(), QDialog::Accepted) << c.log;
        EXPECT_TRUE(staff::signedInUser()) << c.log;
        EXPECT_TRUE(prompts->shown.empty()) << c.log;
    }
}

TEST_F(SignIn, AUserTableAnotherWorkstationKeepsToItselfIsReportedInTheEnginesWords)
{
    staff::TSignInForm form(*database);
    form.show();
    {
        bt::TableHolder another(folder / "data", "QELPWORD", bt::TableHolder::Use::Exclusive);
        form.staffId->setText("101");
        form.password->setText("demo");
        form.signInButton->click();
    }
    EXPECT_TRUE(form.isVisible()) << "the dialog stays for another try";
    EXPECT_TRUE(form.password->text().isEmpty());
    EXPECT_FALSE(staff::signedInUser());
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("QELPWORD.DBF"), std::string::npos) << prompts->shown[0].text;
    EXPECT_NE(prompts->shown[0].text.find("Another workstation is using QELPWORD.DBF at the moment"), std::string::npos) << prompts->shown[0].text;

    form.password->setText("demo");
    form.signInButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted) << "once it lets go";
}
