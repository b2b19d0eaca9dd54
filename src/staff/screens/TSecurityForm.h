#pragma once

// The users of the series' programs (QELPWORD): browse them, add a user with a password, change
// a password, the active flag, the access level and the discount limit, and delete a user.
// Saving a user also gives it a personnel row (VRSTAFF) and, where the jobs module's employee
// table exists, an employee row (TIMCODE). Leads to the staff details and the security log.
//
// The screen maps its fields to and from the staff profile model (staff/model/StaffProfile.h),
// which checks and writes; it browses the users in id order.

#include "engine/Table.h"
#include "staff/model/StaffProfile.h"
#include "ui/common/RecordScreen.h"

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brevant::staff {

class TSecurityForm : public ui::RecordScreen {
public:
    TSecurityForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TSecurityForm() override;

    bool bAppending = false;        // a new user is being entered
    bool bPasswordChanged = false;  // "Change" was pressed, or a new user is being entered
    bool bHasDetails = false;       // the shown user has a VRSTAFF row

    // The first activation after showing opens the tables and shows the first user (FormActivate);
    // later ones (a message box closing) must not throw away an entry in progress.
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

private:
    void buildScreen();
    void openAndShowFirstUser();
    void navigate(bool (engine::Table::*step)());
    void StaffIdChanged(const QString& text);
    void NewPasswordChanged(const QString& text);

    // What the screen holds, for the rules of staff profiles.
    StaffProfileEntry entry() const;
    QWidget* fieldOf(StaffProfileField field) const;
    // Whether the shown user has a personnel row (the staff details), and that row.
    std::optional<data::ListedRecord> shownDetails();
    // The shown user again, or once it is deleted the next one, or the one before when the last
    // one went.
    void showUserAfterDeletion();

    bool displaying_ = false;                    // the id field must not re-enter DisplayFields
    engine::Table* PasswordTable = nullptr;      // browsed, in id order
    std::unique_ptr<engine::Table> LookupTable;  // the next id, without moving the browsed row
    engine::Table* StaffTable = nullptr;         // VRSTAFF, when the folder has it
};

}  // namespace brevant::staff
