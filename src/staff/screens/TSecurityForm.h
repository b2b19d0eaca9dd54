#pragma once

// The users of the series' programs (QELPWORD): browse them, add a user with a password, change
// a password, the active flag, the access level and the discount limit, and delete a user.
// Saving a user also gives it a personnel row (VRSTAFF) and, where the jobs module's employee
// table exists, an employee row (TIMCODE). Leads to the staff details and the security log.

#include "engine/Table.h"
#include "staff/model/AdministratorRule.h"
#include "staff/model/StaffProfile.h"
#include "ui/common/ScreenLifeCycle.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brevant::staff {

class TSecurityForm : public QDialog {
public:
    TSecurityForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TSecurityForm() override;

    int iCoyCode = 0;  // set by the opener; written with a new employee

    bool bAppending = false;        // a new user is being entered
    bool bPasswordChanged = false;  // "Change" was pressed, or a new user is being entered
    bool bHasDetails = false;       // the shown user has a VRSTAFF row

    // Opens the tables and shows the first user. Only the first activation after showing does
    // this: later ones (a message box closing) must not throw away an entry in progress.
    void FormActivate();

    void DisplayFields();
    void InitFields();
    void ChangeControls();

    void NewStaffClick();
    void ChangeClick();
    void ConfirmClick();
    void SaveClick();
    void CancelClick();
    void DeleteClick();
    void StaffDetailsClick();
    void SecurityLogClick();

    QLineEdit* firstName = nullptr;
    QLineEdit* lastName = nullptr;
    QLineEdit* staffId = nullptr;
    QLabel* staffIdNote = nullptr;  // "New staff member" beside the id
    QWidget* namePanel = nullptr;   // names and id; only new users' can be typed
    QLabel* newPasswordCaption = nullptr;
    QLineEdit* newPassword = nullptr;
    QLabel* repeatCaption = nullptr;
    QLineEdit* repeatPassword = nullptr;
    QPushButton* confirmButton = nullptr;
    QPushButton* changeButton = nullptr;
    QCheckBox* activePassword = nullptr;
    QRadioButton* accessLevel[4] = {};  // levels 1 to 4
    QLineEdit* discountLimit = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* securityLogButton = nullptr;
    QPushButton* newStaffButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* staffDetailsButton = nullptr;
    QWidget* navigator = nullptr;
    QPushButton* firstButton = nullptr;
    QPushButton* priorButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* lastButton = nullptr;

    // Every way of closing ends here; refused while a new user is being entered.
    void done(int result) override;

private:
    void buildScreen();
    void openAndShowFirstUser();
    void closeTables();
    // Why the screen may not close now: a new user being entered, or a change not yet posted.
    std::optional<ui::ScreenLifeCycle::Refusal> refusalToClose() const;
    void navigate(bool (engine::Table::*step)());
    void StaffIdChanged(const QString& text);
    void NewPasswordChanged(const QString& text);

    // What the screen holds, for the rules of staff profiles.
    StaffProfileEntry entry() const;
    bool findStaffRow(const QString& id);
    // Refuses a new password longer than its stored form holds, with a beep, keeping the focus on it.
    bool refuseLongPassword();
    // Refuses, with a beep and why, a change of the shown user (to `after`, or deleting it) that
    // would leave no active system administrator with a password.
    bool refuseLockOut(const std::optional<UserAccess>& after);
    void logSettingChanges(const UserAccess& before, const UserAccess& after, bool passwordTaken);

    QString dataFolder_;
    QString settingsFile_;
    bool displaying_ = false;  // guards against the id field re-entering DisplayFields
    std::unique_ptr<engine::Table> PasswordTable;  // browsed
    std::unique_ptr<engine::Table> LookupTable;    // id lookups that leave the browsed row alone
    std::unique_ptr<engine::Table> StaffTable;     // VRSTAFF, when the folder has it
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::staff
