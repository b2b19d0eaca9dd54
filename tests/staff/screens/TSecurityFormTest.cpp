// The security screen on a demo folder (users 100 to 103): ids of new users, deleting, new-user
// entry and its cancelling, confirming settings and passwords, the personnel and employee rows
// a save creates with and without the optional tables, and the refusals that keep USERNO unique
// and passwords within what the stored form can hold, the security log of users added and
// deleted, the engine's words when a table refuses, and ids and discount limits that cannot be
// so refused by name. Rows are read back with python3-dbf.

#include "staff/SecurityLogRows.h"
#include "data/DemoFolder.h"
#include "data/PasswordEncoding.h"
#include "engine/FileLock.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "engine/SqlDatabase.h"
#include "staff/screens/SignIn.h"
#include "staff/screens/TSecurityForm.h"
#include "staff/screens/TSecurityLogForm.h"
#include "support/ExternalProcess.h"
#include "support/LockHolder.h"
#include "support/PromptRecorder.h"
#include "support/ReadOnlyFile.h"
#include "support/ScreenDriving.h"
#include "support/TempFolder.h"
#include "core/Clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <variant>

using namespace brevant;
namespace bt = brevant::test;

namespace {

const QDate kToday(2026, 12, 16);

class SecurityScreen : public ::testing::Test {
protected:
    SecurityScreen()
    {
        core::setNow(QDateTime(kToday, QTime(9, 0)));
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
    }
    ~SecurityScreen() override { core::setNow(QDateTime()); }

    std::filesystem::path data() const { return folder / "data"; }

    // Leaves QELPWORD with only these users.
    void keepOnlyUsers(std::initializer_list<const char*> ids)
    {
        auto users = engine::Table::open(data(), "QELPWORD");
        while (users->first())
            users->remove();
        for (const char* id : ids) {
            users->insert();
            users->setValue("USERNO", engine::Value(id));
            users->setValue("FNAME", engine::Value("User"));
            users->setValue("LNAME", engine::Value(id));
            users->setValue("ACCESLEVEL", engine::Value(3));
            users->post();
        }
    }

    // Removes an optional table with its index from the folder.
    void removeTable(const char* file, const char* index)
    {
        std::filesystem::remove(data() / file);
        std::filesystem::remove(data() / index);
    }

    std::unique_ptr<staff::TSecurityForm> open()
    {
        auto form = std::make_unique<staff::TSecurityForm>(QString::fromStdString(data().string()),
                                                           QString::fromStdString((folder / "ZRNCash.ini").string()));
        form->iCoyCode = 1;
        form->show();
        form->FormActivate();
        return form;
    }

    // Enters a new user through the screen and saves it.
    void addUser(staff::TSecurityForm& form, const char* first, const char* last, const QString& password)
    {
        form.newStaffButton->click();
        form.firstName->setText(first);
        form.lastName->setText(last);
        form.newPassword->setText(password);
        form.repeatPassword->setText(password);
        form.saveButton->click();
    }

    QJsonArray rows(const char* file) { return bt::tableRowsByPython(data() / file); }

    QJsonObject rowWhere(const char* file, const char* column, const QString& value)
    {
        for (const auto& row : rows(file))
            if (row.toObject()[column].toString() == value)
                return row.toObject();
        return {};
    }

    bool promptMentions(const QString& text) const
    {
        for (const auto& shown : prompts.shown)
            if (QString::fromStdString(shown.text).contains(text))
                return true;
        return false;
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts_;
    bt::PromptRecorder& prompts = *prompts_;
};

const char* const kUsers = "QELPWORD.DBF";
const char* const kStaff = "VRStaff.dbf";
const char* const kEmployees = "Timcode.DBF";

}  // namespace

TEST_F(SecurityScreen, ANewUserGetsTheHighestIdPlusOneOr100OnAnEmptyTable)
{
    struct Case {
        std::initializer_list<const char*> users;
        const char* nextId;
        int level;  // proposed: the first user is the administrator
    };
    for (const Case& c : {Case{{}, "100", 1}, Case{{"100", "105"}, "106", 3}, Case{{"100", "101", "102", "103"}, "104", 3}}) {
        keepOnlyUsers(c.users);
        auto form = open();
        form->newStaffButton->click();
        EXPECT_EQ(form->staffId->text(), c.nextId);
        EXPECT_EQ(form->staffIdNote->text(), "New staff member");
        EXPECT_TRUE(form->accessLevel[c.level - 1]->isChecked()) << c.nextId;
        EXPECT_TRUE(form->activePassword->isChecked());
        form->firstName->setText("Erin");
        form->lastName->setText("Hollis");
        form->newPassword->setText("secret1");
        form->repeatPassword->setText("secret1");
        form->saveButton->click();
        const QJsonObject saved = rowWhere(kUsers, "USERNO", c.nextId);
        EXPECT_EQ(saved["LNAME"].toString(), "Hollis") << c.nextId;
        EXPECT_EQ(saved["ACCESLEVEL"].toInt(), c.level);
        EXPECT_TRUE(saved["ACTIVE"].toBool());
        EXPECT_EQ(saved["EXPIREDATE"].toString(), "2026-12-16");
        EXPECT_FALSE(form->bAppending);
        EXPECT_EQ(form->staffId->text(), c.nextId) << "the new user is shown";
        EXPECT_EQ(form->staffIdNote->text(), "");
        form->cancelButton->click();
        form->exitButton->click();
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(SecurityScreen, TheAdministratorCannotBeDeletedAndAnotherUserTakesItsDetailsButNotItsEmployee)
{
    auto form = open();
    ASSERT_EQ(form->staffId->text(), "100");
    form->deleteButton->click();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].kind, "beep");
    EXPECT_EQ(prompts.shown[1].text, "This is the default system administrator.  It cannot be deleted.");
    EXPECT_EQ(rows(kUsers).size(), 4);

    form->nextButton->click();
    ASSERT_EQ(form->staffId->text(), "101");
    EXPECT_TRUE(form->bHasDetails);
    prompts.shown.clear();
    prompts.answers = {false};
    form->deleteButton->click();
    EXPECT_EQ(rows(kUsers).size(), 4) << "Cancel deletes nothing";

    prompts.answers = {true};
    form->deleteButton->click();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].text, "Confirm deletion of staff profile.");
    EXPECT_TRUE(rowWhere(kUsers, "USERNO", "101").isEmpty());
    EXPECT_TRUE(rowWhere(kStaff, "STAFFID", "101").isEmpty());
    EXPECT_EQ(rowWhere(kEmployees, "EMPCODE", "101")["EMPCOY"].toString(), "101-1") << "the employee stays";
    EXPECT_EQ(rows(kUsers).size(), 3);
    EXPECT_EQ(form->staffId->text(), "102") << "the next user is shown";
}

TEST_F(SecurityScreen, NewStaffThenCancelReturnsToBrowsingAndTheScreenWillNotCloseDuringEntry)
{
    auto form = open();
    EXPECT_EQ(form->windowTitle(), "Maintain staff access profiles");
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(233, 150, 122));
    form->nextButton->click();
    form->newStaffButton->click();
    EXPECT_TRUE(form->bAppending);
    EXPECT_FALSE(form->navigator->isEnabled());
    for (QPushButton* b : {form->exitButton, form->deleteButton, form->newStaffButton, form->securityLogButton,
                           form->staffDetailsButton})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(form->namePanel->isEnabled());
    EXPECT_FALSE(form->confirmButton->isVisible());

    form->firstName->setText("Erin");
    // A message box closing activates the screen again; that must not reopen it and lose the entry.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activate);
    EXPECT_TRUE(form->bAppending);
    EXPECT_EQ(form->firstName->text(), "Erin");

    form->reject();
    EXPECT_TRUE(form->isVisible()) << "closing refused while a new user is entered";

    form->cancelButton->click();
    EXPECT_FALSE(form->bAppending);
    EXPECT_TRUE(form->navigator->isEnabled());
    EXPECT_TRUE(form->exitButton->isEnabled());
    EXPECT_FALSE(form->namePanel->isEnabled());
    EXPECT_TRUE(form->confirmButton->isVisible());
    EXPECT_EQ(form->staffId->text(), "101");
    EXPECT_EQ(form->lastName->text(), "Tarrant");
    EXPECT_EQ(rows(kUsers).size(), 4);

    form->exitButton->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SecurityScreen, WithoutItsUsersTheScreenSaysWhyAndCloses)
{
    std::filesystem::remove(data() / kUsers);
    auto form = open();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "error");
    EXPECT_TRUE(promptMentions("QELPWORD")) << prompts.shown[0].text;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(prompts.shown.size(), 1u) << "said once";
}

TEST_F(SecurityScreen, ConfirmRefusesTheNameAsPasswordAndThenSavesTheSettingsWithoutThePassword)
{
    auto form = open();
    form->lastButton->click();
    ASSERT_EQ(form->lastName->text(), "Raman");
    const QString storedBefore = rowWhere(kUsers, "USERNO", "103")["PWORD"].toString();

    form->changeButton->click();
    EXPECT_TRUE(form->newPassword->isEnabled());
    form->newPassword->setText("Raman");
    form->repeatPassword->setText("Raman");
    form->accessLevel[1]->setChecked(true);
    form->discountLimit->setText("75.5");
    form->confirmButton->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "error");
    EXPECT_EQ(prompts.shown[0].text, "Cannot use the staff member's name.");
    EXPECT_FALSE(form->bPasswordChanged);
    EXPECT_EQ(rowWhere(kUsers, "USERNO", "103")["ACCESLEVEL"].toInt(), 4) << "nothing written";

    form->confirmButton->click();
    EXPECT_EQ(prompts.shown.size(), 1u);
    const QJsonObject saved = rowWhere(kUsers, "USERNO", "103");
    EXPECT_EQ(saved["ACCESLEVEL"].toInt(), 2);
    EXPECT_DOUBLE_EQ(saved["DISCLIMIT"].toDouble(), 75.5);
    EXPECT_EQ(saved["PWORD"].toString(), storedBefore) << "the password is not taken without Change";
    EXPECT_EQ(saved["EXPIREDATE"].toString(), "2026-12-16");
}

TEST_F(SecurityScreen, ConfirmRefusesPasswordsThatDoNotMatchAndStoresAGoodOneEncoded)
{
    auto form = open();
    form->nextButton->click();
    form->changeButton->click();
    form->newPassword->setText("Blue_42");
    form->repeatPassword->setText("Blue_43");
    form->confirmButton->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Passwords do not match - re-enter!");

    form->changeButton->click();
    EXPECT_EQ(form->newPassword->text(), "") << "Change clears the fields";
    form->newPassword->setText("  Blue_42 ");
    form->repeatPassword->setText("Blue_42");
    form->confirmButton->click();
    ASSERT_EQ(prompts.shown.size(), 2u) << "only the warning about the spaces, which are trimmed";
    EXPECT_EQ(prompts.shown[1].text, "Password must include 'A..Z,a..z,0..9,_'");
    const QString stored = rowWhere(kUsers, "USERNO", "101")["PWORD"].toString();
    EXPECT_EQ(stored.toStdString(), data::GetEncryptedPassword("Blue_42"));
    EXPECT_NE(stored, "Blue_42");
    EXPECT_EQ(form->newPassword->echoMode(), QLineEdit::Password);
}

TEST_F(SecurityScreen, SavingANewUserCreatesABarePersonnelRowAndTheEmployeeWithTheCompany)
{
    auto form = open();
    addUser(*form, "Erin", "Hollis", "Tide_9");
    EXPECT_TRUE(prompts.shown.empty());

    const QJsonObject user = rowWhere(kUsers, "USERNO", "104");
    EXPECT_EQ(user["FNAME"].toString(), "Erin");
    EXPECT_EQ(user["PWORD"].toString().toStdString(), data::GetEncryptedPassword("Tide_9"));
    EXPECT_NE(user["PWORD"].toString(), "Tide_9") << "never stored as typed";

    const QJsonObject details = rowWhere(kStaff, "STAFFID", "104");
    ASSERT_FALSE(details.isEmpty());
    for (const char* column : {"POSITION", "ADDRESS1", "EMAIL", "EMPTYPE", "DAYSON"})
        EXPECT_EQ(details[column].toString(), "") << column;
    EXPECT_EQ(details["COYCODE"].toInt(), 0);
    EXPECT_TRUE(form->bHasDetails);

    const QJsonObject employee = rowWhere(kEmployees, "EMPCODE", "104");
    EXPECT_EQ(employee["EMPCOY"].toString(), "104-1");
    EXPECT_EQ(employee["COYCODE"].toInt(), 1);
    EXPECT_EQ(employee["EMPFULLNA"].toString(), "Erin Hollis");
    EXPECT_EQ(employee["INVLINENO"].toInt(), 1);
    EXPECT_EQ(employee["ACTIVE"].toInt(), 1);
}

TEST_F(SecurityScreen, ANameTheUserTableCannotHoldIsRefusedNotChanged)
{
    auto form = open();
    form->newStaffButton->click();
    form->firstName->setText("Erin");
    form->lastName->setText("Hollis");
    form->lastName->selectAll();
    form->lastName->insert(QStringLiteral("Łukasz-O'Brien"));  // as a paste brings it in
    EXPECT_EQ(form->lastName->text(), "Hollis");
    EXPECT_TRUE(promptMentions("Ł"));
    form->lastName->selectAll();
    form->lastName->insert(QStringLiteral("Müller-O'Brien"));
    form->newPassword->setText("Tide_9");
    form->repeatPassword->setText("Tide_9");
    form->saveButton->click();
    EXPECT_EQ(rowWhere(kUsers, "USERNO", "104")["LNAME"].toString(), "Müller-O'Brien");
}

TEST_F(SecurityScreen, WithoutTheStaffTableOnlyTheUserIsWrittenAndStaffDetailsIsHidden)
{
    removeTable("VRStaff.dbf", "VRStaff.cdx");
    const auto employeesBefore = rows(kEmployees).size();
    auto form = open();
    EXPECT_FALSE(form->staffDetailsButton->isVisible());
    EXPECT_FALSE(form->staffDetailsButton->isEnabled());
    EXPECT_FALSE(form->bHasDetails);

    addUser(*form, "Erin", "Hollis", "Tide_9");
    EXPECT_TRUE(prompts.shown.empty()) << "nothing is reported";
    EXPECT_EQ(rowWhere(kUsers, "USERNO", "104")["LNAME"].toString(), "Hollis");
    EXPECT_EQ(rows(kEmployees).size(), employeesBefore);
    EXPECT_FALSE(engine::fileExistsIgnoringCase(data(), "VRStaff.dbf"));
    EXPECT_FALSE(form->staffDetailsButton->isEnabled());
}

TEST_F(SecurityScreen, WithoutTheEmployeeTableTheUserGetsItsPersonnelRowOnly)
{
    removeTable("Timcode.DBF", "Timcode.CDX");
    auto form = open();
    addUser(*form, "Erin", "Hollis", "Tide_9");
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(rowWhere(kStaff, "STAFFID", "104").isEmpty());
    EXPECT_FALSE(engine::fileExistsIgnoringCase(data(), "TimCode.dbf"));
}

TEST_F(SecurityScreen, APasswordLongerThanTheStoredFormIsRefusedOnSaveAndOnConfirm)
{
    // Sixteen letters would lose the last one; punctuation does not count towards the limit.
    struct Case {
        const char* password;
        bool refused;
    };
    for (const Case& c : {Case{"abcdefghijklmnop", true}, Case{"abcdefghijklmno!", false}, Case{"a_b_c_d_e_f_g_h", false}}) {
        keepOnlyUsers({"100"});
        auto form = open();
        prompts.shown.clear();
        addUser(*form, "Erin", "Hollis", c.password);
        EXPECT_EQ(rowWhere(kUsers, "USERNO", "101").isEmpty(), c.refused) << c.password;
        EXPECT_EQ(form->bAppending, c.refused);
        if (c.refused) {
            ASSERT_EQ(prompts.shown.size(), 2u);
            EXPECT_EQ(prompts.shown[0].kind, "beep");
            EXPECT_EQ(prompts.shown[1].kind, "error");
            EXPECT_EQ(prompts.shown[1].text, "A password can have at most 15 letters, digits or underscores.");
            form->cancelButton->click();
        }

        // The same password through "Change" and "Con&firm" on user 100.
        form->firstButton->click();
        prompts.shown.clear();
        const QString storedBefore = rowWhere(kUsers, "USERNO", "100")["PWORD"].toString();
        form->changeButton->click();
        form->newPassword->setText(c.password);
        form->repeatPassword->setText(c.password);
        form->confirmButton->click();
        const QString stored = rowWhere(kUsers, "USERNO", "100")["PWORD"].toString();
        if (c.refused) {
            EXPECT_EQ(stored, storedBefore);
            ASSERT_EQ(prompts.shown.size(), 2u);
            EXPECT_EQ(prompts.shown[1].text, "A password can have at most 15 letters, digits or underscores.");
        } else {
            EXPECT_EQ(stored.toStdString(), data::GetEncryptedPassword(c.password)) << c.password;
        }
        EXPECT_FALSE(promptMentions(c.password)) << "the password is never shown";
        form->exitButton->click();
    }
}

TEST_F(SecurityScreen, ANewUserCannotTakeAnIdThatIsAlreadyUsed)
{
    auto form = open();
    form->nextButton->click();
    form->newStaffButton->click();
    form->firstName->setText("Erin");
    form->lastName->setText("Hollis");
    form->newPassword->setText("Tide_9");
    form->staffId->setText("102");
    // A known id shows the browsed user again; saving it now must not make a second user 101.
    EXPECT_EQ(form->staffIdNote->text(), "");
    const QString shownId = form->staffId->text();
    EXPECT_EQ(shownId, "101");
    form->saveButton->click();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].kind, "beep");
    EXPECT_EQ(prompts.shown[1].text,
              QStringLiteral("Staff id %1 already belongs to another staff member.  Choose another id.").arg(shownId).toStdString());
    EXPECT_EQ(rows(kUsers).size(), 4);
    EXPECT_TRUE(form->bAppending);
    EXPECT_FALSE(form->navigator->isEnabled());

    form->staffId->setText("107");
    EXPECT_EQ(form->staffIdNote->text(), "New staff member");
    form->firstName->setText("Erin");
    form->lastName->setText("Hollis");
    form->saveButton->click();
    EXPECT_EQ(rowWhere(kUsers, "USERNO", "107")["FNAME"].toString(), "Erin");
    EXPECT_EQ(rowWhere(kUsers, "USERNO", "101")["FNAME"].toString(), "Ben") << "101 untouched";
}

TEST_F(SecurityScreen, ADiscountLimitThatIsNotANumberIsNotSavedAndTheEntryStays)
{
    auto form = open();
    form->newStaffButton->click();
    form->firstName->setText("Erin");
    form->lastName->setText("Hollis");
    form->discountLimit->setText("ten");
    form->saveButton->click();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].kind, "beep");
    EXPECT_EQ(prompts.shown[1].text, "Staff security profile not saved.  Try again.");
    EXPECT_TRUE(form->bAppending);
    EXPECT_EQ(rows(kUsers).size(), 4);
    EXPECT_TRUE(rowWhere(kStaff, "STAFFID", "104").isEmpty());

    form->discountLimit->setText("12.5");
    form->saveButton->click();
    EXPECT_DOUBLE_EQ(rowWhere(kUsers, "USERNO", "104")["DISCLIMIT"].toDouble(), 12.5);
    EXPECT_EQ(form->discountLimit->text(), "12.50");
}

TEST_F(SecurityScreen, ABadCharacterInTheNewPasswordWarnsAndStaysInTheField)
{
    auto form = open();
    form->changeButton->click();
    form->newPassword->setText("ab c");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "warning");
    EXPECT_EQ(prompts.shown[0].text, "Password must include 'A..Z,a..z,0..9,_'");
    EXPECT_EQ(form->newPassword->text(), "ab c");
}

TEST_F(SecurityScreen, StaffDetailsNeedsAPersonnelRow)
{
    {
        auto staffRows = engine::Table::open(data(), "VRSTAFF");
        ASSERT_TRUE(staffRows->locate("STAFFID", engine::Value("101")));
        staffRows->remove();
    }
    auto form = open();
    form->nextButton->click();
    EXPECT_FALSE(form->bHasDetails);
    form->staffDetailsButton->click();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].kind, "beep");
    EXPECT_EQ(prompts.shown[1].text, "No details as yet.  Click the Save button to create them.");

    // Saving the existing user creates the missing row; then the details open for it.
    form->saveButton->click();
    EXPECT_FALSE(rowWhere(kStaff, "STAFFID", "101").isEmpty());
    EXPECT_TRUE(form->bHasDetails);
    prompts.shown.clear();
    form->staffDetailsButton->click();
    EXPECT_TRUE(prompts.shown.empty());
    QWidget* details = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Maintain staff details for: Ben Tarrant")
            details = w;
    ASSERT_NE(details, nullptr);
    details->close();
}

TEST_F(SecurityScreen, AddingAndDeletingAUserIsLoggedAndTheSecurityLogListsIt)
{
    core::setNow(QDateTime(kToday.addDays(1), QTime(14, 30, 15)));
    auto form = open();
    addUser(*form, "Erin", "Hollis", "secret1");
    ASSERT_EQ(form->staffId->text(), "104");
    form->changeButton->click();  // changing an existing user is no new user
    form->newPassword->setText("secret2");
    form->repeatPassword->setText("secret2");
    form->saveButton->click();
    form->firstButton->click();
    form->deleteButton->click();  // the administrator is refused
    form->lastButton->click();
    prompts.answers = {false, true};
    form->deleteButton->click();  // Cancel
    form->deleteButton->click();
    ASSERT_TRUE(rowWhere(kUsers, "USERNO", "104").isEmpty());

    struct Expected {
        int userNo;
        const char* purpose;
    };
    const Expected expected[] = {{104, "New user"}, {104, "Password changed"}, {104, "User deleted"}};
    const auto logged = bt::securityLogRowsAfter(data(), 6);
    ASSERT_EQ(logged.size(), std::size(expected));
    for (size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i]["USERNO"].toInt(), expected[i].userNo) << i;
        EXPECT_EQ(logged[i]["FNAME"].toString().toStdString(), "Erin") << i;
        EXPECT_EQ(logged[i]["LNAME"].toString().toStdString(), "Hollis") << i;
        EXPECT_EQ(logged[i]["PURPOSE"].toString().toStdString(), expected[i].purpose) << i;
        EXPECT_EQ(logged[i]["ENDATE"].toString().toStdString(), "2026-12-17") << i;
        EXPECT_EQ(logged[i]["ENTIME"].toString().toStdString(), "14:30") << i;
    }

    // "Security Log" on the screen lists them first, as the newest day.
    form->securityLogButton->click();
    auto* log = form->findChild<staff::TSecurityLogForm*>();
    ASSERT_TRUE(log);
    log->FormActivate();
    const auto* model = log->grid->model();
    for (int row = 0; row < int(std::size(expected)); ++row) {
        EXPECT_EQ(model->index(row, 1).data().toString().toStdString(), "Hollis") << row;
        EXPECT_FALSE(model->index(row, 4).data().toString().contains("secret")) << row;
        EXPECT_EQ(model->index(row, 4).data().toString().toStdString(), expected[row].purpose) << row;
    }
    log->exitButton->click();
}

TEST_F(SecurityScreen, AUserIsSavedAndDeletedWhileTheLogIsLockedOrMissing)
{
    for (const char* state : {"locked", "missing"}) {
        std::unique_ptr<bt::LockHolder> another;
        if (std::string(state) == "locked")
            another = std::make_unique<bt::LockHolder>(data(), "SECLOG.dbf", engine::LockLayout{false, 0, 0}.headerLockOffset());
        else
            std::filesystem::remove(data() / "SECLOG.dbf");
        auto form = open();
        addUser(*form, "Erin", "Hollis", "secret1");
        EXPECT_EQ(rowWhere(kUsers, "USERNO", "104")["LNAME"].toString().toStdString(), "Hollis") << state;
        EXPECT_FALSE(form->bAppending) << state;
        prompts.answers = {true};
        form->deleteButton->click();
        EXPECT_TRUE(rowWhere(kUsers, "USERNO", "104").isEmpty()) << state;
        ASSERT_EQ(prompts.shown.size(), 1u) << state << ": only the question";
        prompts.shown.clear();
        form->exitButton->click();
    }
}

// The demo users: 100 the only active administrator with a password, 101 level 2, 102 level 3,
// 103 inactive.
TEST_F(SecurityScreen, NoSaveConfirmOrDeletionLeavesTheUsersWithoutAnActiveAdministrator)
{
    struct Step {
        const char* what;
        std::function<void(staff::TSecurityForm&)> change;  // on the user shown
        QPushButton* staff::TSecurityForm::*press;
        const char* user;
        bool refused;
    };
    auto level = [](int n) { return [n](staff::TSecurityForm& f) { f.accessLevel[n - 1]->setChecked(true); }; };
    auto inactive = [](staff::TSecurityForm& f) { f.activePassword->setChecked(false); };
    auto emptyPassword = [](staff::TSecurityForm& f) { f.changeButton->click(); };
    auto nothing = [](staff::TSecurityForm&) {};
    const std::vector<Step> steps = {
        {"100 to level 4, saved", level(4), &staff::TSecurityForm::saveButton, "100", true},
        {"100 to level 2, confirmed", level(2), &staff::TSecurityForm::confirmButton, "100", true},
        {"100 made inactive, saved", inactive, &staff::TSecurityForm::saveButton, "100", true},
        {"100 with an empty password, saved", emptyPassword, &staff::TSecurityForm::saveButton, "100", true},
        {"101 made an administrator", level(1), &staff::TSecurityForm::saveButton, "101", false},
        {"now 100 may go to level 4", level(4), &staff::TSecurityForm::saveButton, "100", false},
        {"and 101, the only one left, may not be deleted", nothing, &staff::TSecurityForm::deleteButton, "101", true},
        {"nor made inactive", inactive, &staff::TSecurityForm::confirmButton, "101", true},
    };
    auto form = open();
    for (const Step& step : steps) {
        form->firstButton->click();
        while (form->staffId->text() != step.user)
            form->nextButton->click();
        const QJsonObject before = rowWhere(kUsers, "USERNO", step.user);
        step.change(*form);
        prompts.shown.clear();
        prompts.answers = {true};
        (form.get()->*step.press)->click();
        EXPECT_EQ(promptMentions("active system administrator (access level 1) with a password"), step.refused) << step.what;
        const QJsonObject after = rowWhere(kUsers, "USERNO", step.user);
        if (step.refused)
            EXPECT_EQ(after, before) << step.what << ": nothing written";
        else
            EXPECT_NE(after, before) << step.what;
        form->cancelButton->click();
    }
}

TEST_F(SecurityScreen, TheFirstUserOfAFolderWithoutUsersIsAnAdministratorWhoCanSignIn)
{
    keepOnlyUsers({});
    struct Attempt {
        const char* what;
        const char* password;
        const char* repeat;
        int level;
        const char* refusal;  // "" when saved
    };
    const std::vector<Attempt> attempts = {
        {"no password", "", "", 1, "needs a password"},
        {"typed differently", "Tui_2026", "Tui_2062", 1, "Passwords do not match - re-enter!"},
        {"level 3", "Tui_2026", "Tui_2026", 3, "access level 1"},
        {"as it must be", "Tui_2026", "Tui_2026", 1, ""},
    };
    auto form = open();
    form->newStaffButton->click();
    EXPECT_TRUE(form->accessLevel[0]->isChecked()) << "level 1 is proposed";
    form->firstName->setText("Aroha");
    form->lastName->setText("Wiremu");
    for (const Attempt& a : attempts) {
        prompts.shown.clear();
        form->newPassword->setText(a.password);
        form->repeatPassword->setText(a.repeat);
        form->accessLevel[a.level - 1]->setChecked(true);
        form->saveButton->click();
        if (std::string(a.refusal).empty()) {
            EXPECT_TRUE(prompts.shown.empty()) << a.what;
            EXPECT_FALSE(form->bAppending) << a.what;
        } else {
            EXPECT_TRUE(promptMentions(a.refusal)) << a.what;
            EXPECT_TRUE(form->bAppending) << a.what << ": the entry stays";
            EXPECT_EQ(rows(kUsers).size(), 0) << a.what;
        }
    }
    const QJsonObject saved = rowWhere(kUsers, "USERNO", "100");
    EXPECT_EQ(saved["ACCESLEVEL"].toInt(), 1);
    EXPECT_TRUE(saved["ACTIVE"].toBool());
    engine::SqlDatabase database(data());
    EXPECT_TRUE(std::holds_alternative<staff::SignedInUser>(staff::checkSignIn(database, "100", "Tui_2026")));
}

TEST_F(SecurityScreen, ChangesOfLevelActiveAndPasswordAreLoggedAndNoPasswordIsInTheLog)
{
    core::setNow(QDateTime(kToday, QTime(11, 20)));
    auto form = open();
    form->nextButton->click();  // 101, level 2
    ASSERT_EQ(form->staffId->text(), "101");
    form->accessLevel[3]->setChecked(true);
    form->saveButton->click();
    form->activePassword->setChecked(false);
    form->changeButton->click();
    form->newPassword->setText("Kowhai_77");
    form->repeatPassword->setText("Kowhai_77");
    form->confirmButton->click();
    form->accessLevel[3]->setChecked(true);  // no change: nothing logged
    form->saveButton->click();

    const std::vector<std::string> expected = {"Access level 2 to 4", "Password made inactive", "Password changed"};
    const auto logged = bt::securityLogRowsAfter(data(), 6);
    ASSERT_EQ(logged.size(), expected.size());
    const std::string stored = data::GetEncryptedPassword("Kowhai_77");
    for (size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i]["PURPOSE"].toString().toStdString(), expected[i]) << i;
        EXPECT_EQ(logged[i]["USERNO"].toInt(), 101) << i;
        EXPECT_EQ(logged[i]["LNAME"].toString().toStdString(), "Tarrant") << i;
        for (const QString& column : logged[i].keys()) {
            const std::string text = logged[i][column].toVariant().toString().toStdString();
            EXPECT_EQ(text.find("Kowhai"), std::string::npos) << column.toStdString();
            EXPECT_EQ(text.find(stored), std::string::npos) << column.toStdString() << ": nor its stored form";
        }
    }
    EXPECT_EQ(rowWhere(kUsers, "USERNO", "101")["PWORD"].toString().toStdString(), stored);
}

TEST_F(SecurityScreen, AFailedSaveConfirmOrDeleteShowsTheEnginesWordsUnderTheScreensOwn)
{
    const std::string held = "Another workstation is using QELPWORD.DBF at the moment.  Try again in a moment.";
    auto benLocked = [&] {
        auto users = engine::Table::open(data(), "QELPWORD");
        EXPECT_TRUE(users->locate("USERNO", engine::Value("101")));
        return std::make_unique<bt::LockHolder>(data(), kUsers, bt::LockHolder::recordLock(data(), "QELPWORD", users->recno()));
    };
    struct Case {
        const char* what;
        std::function<void(staff::TSecurityForm&)> act;  // with the obstacle in place
        std::function<std::unique_ptr<bt::LockHolder>()> obstacle;
        std::vector<bt::PromptRecorder::Shown> shown;
        bool appending;  // afterwards
    };
    const Case cases[] = {
        {"a new user while another workstation appends",
         [&](staff::TSecurityForm& f) { addUser(f, "Erin", "Hollis", "Tide_9"); },
         [&] { return std::make_unique<bt::LockHolder>(data(), kUsers, bt::LockHolder::headerLock()); },
         {{"beep", ""}, {"error", "Staff security profile not saved.  Try again.", held}},
         true},
        {"a change of a user another workstation is changing",
         [](staff::TSecurityForm& f) {
             f.accessLevel[2]->setChecked(true);
             f.saveButton->click();
         },
         benLocked, {{"beep", ""}, {"error", "Staff security profile not saved.  Try again.", held}}, false},
        {"Confirm", [](staff::TSecurityForm& f) { f.confirmButton->click(); }, benLocked, {{"error", held}}, false},
        {"Delete",
         [&](staff::TSecurityForm& f) {
             prompts.answers = {true};
             f.deleteButton->click();
         },
         benLocked, {{"question", "Confirm deletion of staff profile."}, {"error", held}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto form = open();
        form->nextButton->click();
        ASSERT_EQ(form->staffId->text(), "101");
        const QJsonArray before = rows(kUsers);
        prompts.shown.clear();
        {
            const auto obstacle = c.obstacle();
            c.act(*form);
        }
        ASSERT_EQ(prompts.shown.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(prompts.shown[i].kind, c.shown[i].kind) << i;
            EXPECT_EQ(prompts.shown[i].text, c.shown[i].text) << i;
            EXPECT_EQ(prompts.shown[i].cause, c.shown[i].cause) << i;
        }
        EXPECT_EQ(rows(kUsers), before) << "nothing written";
        EXPECT_EQ(form->bAppending, c.appending);
        form->cancelButton->click();
        form->exitButton->click();
    }
}

TEST_F(SecurityScreen, AUserSavedWithoutItsPersonnelRowIsSavedAndTheEnginesWordsSayWhy)
{
    auto form = open();
    {
        bt::ReadOnlyFile readOnly(data() / kStaff);
        addUser(*form, "Erin", "Hollis", "Tide_9");
    }
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].kind, "beep");
    EXPECT_EQ(prompts.shown[1].kind, "error");
    EXPECT_EQ(prompts.shown[1].text, "Could not create staff details.  Please delete and try again.");
    EXPECT_EQ(prompts.shown[1].cause, "VRStaff.dbf: cannot open: Permission denied (the system could not read or write the file)");
    EXPECT_EQ(rowWhere(kUsers, "USERNO", "104")["LNAME"].toString(), "Hollis") << "the user is saved";
    EXPECT_FALSE(form->bAppending);
    EXPECT_FALSE(form->bHasDetails);

    // The next save makes them.
    prompts.shown.clear();
    form->saveButton->click();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(rowWhere(kStaff, "STAFFID", "104").isEmpty());
    EXPECT_TRUE(form->bHasDetails);
}

TEST_F(SecurityScreen, AStaffIdOrADiscountLimitThatCannotBeSoIsRefusedNamingItsField)
{
    struct Case {
        const char* what;
        const char* id;     // typed for a new user
        const char* limit;  // typed for the discount limit
        std::string text;
        std::string cause;
        QLineEdit* staff::TSecurityForm::*focus;
    };
    const Case cases[] = {
        {"letters in the id", "1A", "0.00", "Staff id no must be a whole number.", "", &staff::TSecurityForm::staffId},
        {"no id", "", "0.00", "Staff id no must be a whole number.", "", &staff::TSecurityForm::staffId},
        {"a negative id", "-7", "0.00", "Staff id no must not be below 0.", "", &staff::TSecurityForm::staffId},
        {"letters in the discount limit", "104", "ten", "Staff security profile not saved.  Try again.",
         "Discount limit must be a number.", &staff::TSecurityForm::discountLimit},
        {"a negative discount limit", "104", "-5", "Staff security profile not saved.  Try again.",
         "Discount limit must not be below 0.", &staff::TSecurityForm::discountLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto form = open();
        bt::showActive(*form);
        form->newStaffButton->click();
        form->firstName->setText("Erin");
        form->lastName->setText("Hollis");
        form->staffId->setText(c.id);
        form->newPassword->setText("Tide_9");
        form->repeatPassword->setText("Tide_9");
        form->discountLimit->setText(c.limit);
        prompts.shown.clear();
        form->saveButton->click();
        ASSERT_EQ(prompts.shown.size(), 2u);
        EXPECT_EQ(prompts.shown[0].kind, "beep");
        EXPECT_EQ(prompts.shown[1].text, c.text);
        EXPECT_EQ(prompts.shown[1].cause, c.cause);
        EXPECT_EQ(QApplication::focusWidget(), form.get()->*c.focus) << "the field named has the focus";
        EXPECT_TRUE(form->bAppending) << "the entry stays";
        EXPECT_EQ(rows(kUsers).size(), 4) << "nothing written";
        form->cancelButton->click();
        form->exitButton->click();
    }

    // "Confirm" refuses the same limit for an existing user.
    auto form = open();
    form->discountLimit->setText("-0.5");
    prompts.shown.clear();
    form->confirmButton->click();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].cause, "Discount limit must not be below 0.");
    EXPECT_DOUBLE_EQ(rowWhere(kUsers, "USERNO", "100")["DISCLIMIT"].toDouble(), 0.0);
}
