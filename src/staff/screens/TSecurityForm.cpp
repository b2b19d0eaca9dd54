#include "staff/screens/TSecurityForm.h"

#include "data/FolderSides.h"
#include "data/PasswordEncoding.h"
#include "staff/model/AdministratorRule.h"
#include "staff/model/StaffProfile.h"
#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "staff/model/SecurityEvents.h"
#include "staff/screens/TSecurityLogForm.h"
#include "staff/screens/TStaffDetailsForm.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "core/AccessLevels.h"
#include "core/Clock.h"
#include "core/DateValue.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/ScreenLifeCycle.h"
#include "core/TextValue.h"
#include "ui/common/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

namespace brevant::staff {

namespace {

namespace user = data::qelpword;

void warnError(QWidget* parent, const QString& message)
{
    ui::prompts().message(parent, ui::Prompts::Kind::Error, message);
}

void beepAndWarn(QWidget* parent, const QString& message)
{
    ui::prompts().beep();
    warnError(parent, message);
}

}  // namespace

TSecurityForm::TSecurityForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("Maintain staff access profiles"));
    ui::setBackgroundColour(this, ui::kDarkSalmon);
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("SecurityForm"));
    ui::attachHelpTopic(this, QStringLiteral("security.md"));
    // Without the users there is nothing to maintain: the life cycle says why and closes.
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndShowFirstUser(); },
                                                .close = [this] { closeTables(); },
                                                .refuseClose = [this] { return refusalToClose(); }});
}

TSecurityForm::~TSecurityForm() = default;

void TSecurityForm::buildScreen()
{
    auto line = [this](int maxLength, bool coloured) {
        auto* edit = new QLineEdit(this);
        edit->setMaxLength(maxLength);
        if (coloured)
            ui::colourWhileFocused(edit);
        return edit;
    };
    auto button = [this](const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setAutoDefault(false);
        return b;
    };

    namePanel = new QWidget(this);
    firstName = line(11, true);
    lastName = line(21, true);
    staffId = line(3, true);
    staffId->setFixedWidth(60);
    staffIdNote = new QLabel(this);
    auto* names = new QGridLayout(namePanel);
    auto* firstCaption = new QLabel(QStringLiteral("&First Name [*]"), namePanel);
    firstCaption->setBuddy(firstName);
    auto* lastCaption = new QLabel(QStringLiteral("&Last Name [*]"), namePanel);
    lastCaption->setBuddy(lastName);
    names->addWidget(firstCaption, 0, 0);
    names->addWidget(firstName, 0, 1);
    names->addWidget(lastCaption, 1, 0);
    names->addWidget(lastName, 1, 1);
    names->addWidget(ui::newCaption(QStringLiteral("Staff id no :"), staffId, namePanel), 2, 0);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(staffId);
    idRow->addWidget(staffIdNote);
    idRow->addStretch();
    names->addLayout(idRow, 2, 1);

    newPassword = line(16, false);
    repeatPassword = line(16, false);
    for (QLineEdit* field : {newPassword, repeatPassword})
        field->setEchoMode(QLineEdit::Password);
    newPasswordCaption = new QLabel(QStringLiteral("&New Password [*]"), this);
    newPasswordCaption->setBuddy(newPassword);
    repeatCaption = new QLabel(QStringLiteral("&Repeat [*]"), this);
    repeatCaption->setBuddy(repeatPassword);
    confirmButton = button("Con&firm");
    changeButton = button("Change");
    auto* passwords = new QGridLayout;
    passwords->addWidget(newPasswordCaption, 0, 0);
    passwords->addWidget(newPassword, 0, 1);
    passwords->addWidget(confirmButton, 0, 2);
    passwords->addWidget(repeatCaption, 1, 0);
    passwords->addWidget(repeatPassword, 1, 1);
    passwords->addWidget(changeButton, 1, 2);

    activePassword = new QCheckBox(QStringLiteral("&Active Password [*]"), this);
    auto* levels = new QGroupBox(QStringLiteral("Set Access Level [*]"), this);
    auto* levelLayout = new QVBoxLayout(levels);
    auto* levelGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        accessLevel[i] = new QRadioButton(core::levelCaption(i + 1), levels);
        levelGroup->addButton(accessLevel[i], i + 1);
        levelLayout->addWidget(accessLevel[i]);
    }
    discountLimit = line(12, false);
    discountLimit->setFixedWidth(100);
    discountLimit->setText(QStringLiteral("0.00"));  // what the first user on an empty table gets
    auto* discount = new QHBoxLayout;
    discount->addWidget(ui::newCaption(QStringLiteral("Set discount limit (0 is no limit) : "), discountLimit, this));
    discount->addWidget(discountLimit);
    discount->addWidget(new QLabel(QStringLiteral("Dollar value"), this));
    discount->addStretch();

    navigator = new QWidget(this);
    auto* navigatorLayout = new QHBoxLayout(navigator);
    navigatorLayout->setContentsMargins(0, 0, 0, 0);
    firstButton = new QPushButton(QStringLiteral("|<"), navigator);
    priorButton = new QPushButton(QStringLiteral("<"), navigator);
    nextButton = new QPushButton(QStringLiteral(">"), navigator);
    lastButton = new QPushButton(QStringLiteral(">|"), navigator);
    for (QPushButton* b : {firstButton, priorButton, nextButton, lastButton}) {
        b->setAutoDefault(false);
        navigatorLayout->addWidget(b);
    }

    saveButton = button("&Save");
    cancelButton = button("&Cancel");
    exitButton = button("E&xit");
    securityLogButton = button("Security &Log");
    newStaffButton = button("&New staff");
    deleteButton = button("&Delete");
    staffDetailsButton = button("Staff details");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {newStaffButton, saveButton, cancelButton, deleteButton, staffDetailsButton,
                           securityLogButton, exitButton})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(navigator);
    layout->addWidget(namePanel);
    layout->addLayout(passwords);
    layout->addWidget(activePassword);
    layout->addWidget(levels);
    layout->addLayout(discount);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("F1 - Help"), this));

    connect(firstButton, &QPushButton::clicked, this, [this] { navigate(&engine::Table::first); });
    connect(priorButton, &QPushButton::clicked, this, [this] { navigate(&engine::Table::prior); });
    connect(nextButton, &QPushButton::clicked, this, [this] { navigate(&engine::Table::next); });
    connect(lastButton, &QPushButton::clicked, this, [this] { navigate(&engine::Table::last); });
    connect(staffId, &QLineEdit::textChanged, this, &TSecurityForm::StaffIdChanged);
    connect(newPassword, &QLineEdit::textChanged, this, &TSecurityForm::NewPasswordChanged);
    connect(newStaffButton, &QPushButton::clicked, this, &TSecurityForm::NewStaffClick);
    connect(changeButton, &QPushButton::clicked, this, &TSecurityForm::ChangeClick);
    connect(confirmButton, &QPushButton::clicked, this, &TSecurityForm::ConfirmClick);
    connect(saveButton, &QPushButton::clicked, this, &TSecurityForm::SaveClick);
    connect(cancelButton, &QPushButton::clicked, this, &TSecurityForm::CancelClick);
    connect(deleteButton, &QPushButton::clicked, this, &TSecurityForm::DeleteClick);
    connect(staffDetailsButton, &QPushButton::clicked, this, &TSecurityForm::StaffDetailsClick);
    connect(securityLogButton, &QPushButton::clicked, this, &TSecurityForm::SecurityLogClick);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSecurityForm::FormActivate() { lifeCycle_->openOnce(); }

void TSecurityForm::openAndShowFirstUser()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    const engine::Table::Options hideDeleted{.showDeleted = false};
    PasswordTable = engine::Table::open(folder, user::kTable, hideDeleted);
    PasswordTable->setOrder(user::USERNO);
    ui::limitToColumn(firstName, *PasswordTable, user::FNAME);
    ui::limitToColumn(lastName, *PasswordTable, user::LNAME);
    ui::limitToColumn(staffId, *PasswordTable, user::USERNO);
    ui::limitToColumn(discountLimit, *PasswordTable, user::DISCLIMIT);
    LookupTable = engine::Table::open(folder, user::kTable, hideDeleted);
    LookupTable->setOrder(user::USERNO);
    if (data::folderSides(folder).staffDetails) {
        StaffTable = engine::Table::open(folder, data::vrstaff::kTable, hideDeleted);
        StaffTable->setOrder(data::vrstaff::STAFFID);
    } else {
        staffDetailsButton->hide();
        staffDetailsButton->setEnabled(false);
    }
    DisplayFields();
    ChangeControls();
}

void TSecurityForm::closeTables()
{
    StaffTable.reset();
    LookupTable.reset();
    PasswordTable.reset();
}

std::optional<ui::ScreenLifeCycle::Refusal> TSecurityForm::refusalToClose() const
{
    // During new-user entry "Exit" is disabled; any other way out is refused without a word.
    if (bAppending)
        return ui::ScreenLifeCycle::Refusal::withoutAWord();
    if (PasswordTable && PasswordTable->state() != engine::Table::State::Browse)
        return ui::ScreenLifeCycle::Refusal::inAnErrorBox(QStringLiteral("Save staff profile or Cancel!"));
    return std::nullopt;
}

void TSecurityForm::done(int result)
{
    if (lifeCycle_->mayClose())
        QDialog::done(result);
}

void TSecurityForm::navigate(bool (engine::Table::*step)())
{
    if (!PasswordTable)
        return;
    (PasswordTable.get()->*step)();
    // A password change belongs to the user it was started on.
    bPasswordChanged = false;
    DisplayFields();
}

bool TSecurityForm::findStaffRow(const QString& id)
{
    return StaffTable && StaffTable->locate(data::vrstaff::STAFFID, core::textValue(id));
}

void TSecurityForm::DisplayFields()
{
    if (!PasswordTable || displaying_)
        return;
    if (PasswordTable->isEmpty()) {
        InitFields();
        bHasDetails = false;
        return;
    }
    displaying_ = true;
    const engine::Table& row = *PasswordTable;
    const QString id = core::trimmedText(row, user::USERNO);
    staffId->setText(id);
    // The id may not have changed (a new user just saved), but it is no longer a new one.
    staffIdNote->clear();
    firstName->setText(core::trimmedText(row, user::FNAME));
    lastName->setText(core::trimmedText(row, user::LNAME));
    discountLimit->setText(QString::number(row.value(user::DISCLIMIT).asDouble(), 'f', 2));
    changeButton->setVisible(true);
    confirmButton->setVisible(true);
    activePassword->setChecked(row.value(user::ACTIVE).asBool());
    for (QWidget* w : std::initializer_list<QWidget*>{newPasswordCaption, newPassword, repeatCaption, repeatPassword})
        w->setEnabled(false);
    if (const int64_t level = row.value(user::ACCESLEVEL).asInt(); level >= 1 && level <= 4)
        accessLevel[level - 1]->setChecked(true);
    bHasDetails = findStaffRow(id);
    displaying_ = false;
}

void TSecurityForm::InitFields()
{
    if (!LookupTable)
        return;
    staffId->setText(nextStaffId(*LookupTable));
    firstName->setText(QStringLiteral(" "));
    lastName->setText(QStringLiteral(" "));
    changeButton->setVisible(false);
    confirmButton->setVisible(false);
    newPasswordCaption->setEnabled(true);
    newPassword->setEnabled(true);
    newPassword->clear();
    repeatPassword->setEnabled(true);
    repeatPassword->clear();
    repeatCaption->setEnabled(false);
    activePassword->setChecked(true);
    // The first user of a folder is its system administrator.
    accessLevel[LookupTable->first() ? 2 : 0]->setChecked(true);
}

void TSecurityForm::ChangeControls()
{
    navigator->setEnabled(!bAppending);
    namePanel->setEnabled(bAppending);
    for (QPushButton* b : {exitButton, deleteButton, newStaffButton, securityLogButton})
        b->setEnabled(!bAppending);
    // Without VRSTAFF the button stays hidden and disabled.
    staffDetailsButton->setEnabled(!bAppending && StaffTable);
    if (bAppending)
        firstName->setFocus();
}

void TSecurityForm::StaffIdChanged(const QString& typed)
{
    if (!LookupTable)
        return;
    if (LookupTable->locate(user::USERNO, core::textValue(typed.trimmed()))) {
        staffIdNote->clear();
        DisplayFields();
    } else {
        staffIdNote->setText(QStringLiteral("New staff member"));
    }
}

void TSecurityForm::NewPasswordChanged(const QString& typed)
{
    if (!data::CheckPWordChars(typed.toStdString()))
        ui::prompts().message(this, ui::Prompts::Kind::Warning, QStringLiteral("Password must include 'A..Z,a..z,0..9,_'"));
}

void TSecurityForm::NewStaffClick()
{
    InitFields();
    bAppending = true;
    ChangeControls();
}

void TSecurityForm::ChangeClick()
{
    bPasswordChanged = true;
    for (QWidget* w : std::initializer_list<QWidget*>{newPasswordCaption, newPassword, repeatCaption, repeatPassword})
        w->setEnabled(true);
    newPassword->clear();
    repeatPassword->clear();
}

StaffProfileEntry TSecurityForm::entry() const
{
    StaffProfileEntry e;
    e.id = staffId->text();
    e.firstName = firstName->text();
    e.lastName = lastName->text();
    e.newPassword = newPassword->text();
    e.repeatPassword = repeatPassword->text();
    e.active = activePassword->isChecked();
    e.discountLimit = discountLimit->text();
    for (int i = 0; i < 4; ++i)
        if (accessLevel[i]->isChecked())
            e.accessLevel = i + 1;
    return e;
}

bool TSecurityForm::refuseLongPassword()
{
    if (!isTooLongForItsStoredForm(newPassword->text()))
        return false;
    beepAndWarn(this, refusalMessage(PasswordRefusal::TooLong));
    newPassword->setFocus();
    return true;
}

void TSecurityForm::ConfirmClick()
{
    if (!PasswordTable || PasswordTable->isEmpty())
        return;
    // A refusal, like a confirmation, ends the password change: "Change" starts a new one, and
    // until then the settings are confirmed without the password.
    const bool takingPassword = bPasswordChanged;
    bPasswordChanged = false;
    const StaffProfileEntry typed = entry();
    if (takingPassword) {
        if (const auto refusal = checkNewPassword(typed); refusal && *refusal != PasswordRefusal::TooLong) {
            warnError(this, refusalMessage(*refusal));
            return;
        }
        if (refuseLongPassword())
            return;
    }
    if (!discountLimitOf(typed)) {
        beepAndWarn(this, QStringLiteral("Staff security profile not saved.  Try again."));
        return;
    }
    const UserAccess before = userAccessOf(*PasswordTable);
    const UserAccess after = accessAfter(before, typed, takingPassword);
    if (refuseLockOut(after))
        return;
    try {
        confirmStaffSettings(*PasswordTable, typed, takingPassword, core::today());
        logSettingChanges(before, after, takingPassword);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

bool TSecurityForm::refuseLockOut(const std::optional<UserAccess>& after)
{
    const auto refusal = lockOutRefusal(readUserAccess(*LookupTable), staffId->text(), after);
    if (refusal)
        beepAndWarn(this, *refusal);
    return refusal.has_value();
}

void TSecurityForm::logSettingChanges(const UserAccess& before, const UserAccess& after, bool passwordTaken)
{
    for (const SecurityEvent& event :
         settingChangeEvents(before, after, passwordTaken, firstName->text(), lastName->text()))
        recordSecurityEvent(dataFolder_.toStdString(), event);
}

void TSecurityForm::SaveClick()
{
    if (!PasswordTable)
        return;
    const StaffProfileEntry typed = entry();
    const QString id = typed.id.trimmed();
    // USERNO identifies a user everywhere (staff ids of bookings, VRSTAFF, TIMCODE): a new user
    // never takes an id that is already used.
    if (bAppending && LookupTable->locate(user::USERNO, core::textValue(id))) {
        beepAndWarn(this, QStringLiteral("Staff id %1 already belongs to another staff member.  Choose another id.").arg(id));
        staffId->setFocus();
        return;
    }
    const bool takingPassword = bPasswordChanged || bAppending;
    if (takingPassword && refuseLongPassword())
        return;
    if (bAppending && !LookupTable->first()) {
        if (const auto refusal = firstUserRefusal(typed)) {
            beepAndWarn(this, *refusal);
            return;
        }
    }
    const bool inserted = bAppending;
    const std::optional<UserAccess> before = inserted ? std::nullopt : std::optional(userAccessOf(*PasswordTable));
    if (before && refuseLockOut(accessAfter(*before, typed, takingPassword)))
        return;
    if (!saveStaffProfile(*PasswordTable, typed, bAppending, takingPassword, core::today())) {
        beepAndWarn(this, QStringLiteral("Staff security profile not saved.  Try again."));
        return;
    }
    bPasswordChanged = false;
    if (inserted)
        recordSecurityEvent(dataFolder_.toStdString(), {SecurityAction::UserAdded, id, typed.firstName, typed.lastName});
    else
        logSettingChanges(*before, accessAfter(*before, typed, takingPassword), takingPassword);
    if ((inserted || !bHasDetails) && !createPersonnelRows(StaffTable.get(), dataFolder_.toStdString(), typed, iCoyCode))
        beepAndWarn(this, QStringLiteral("Could not create staff details.  Please delete and try again."));
    DisplayFields();
    bAppending = false;
    ChangeControls();
}

void TSecurityForm::CancelClick()
{
    if (!PasswordTable)
        return;
    if (PasswordTable->state() != engine::Table::State::Browse)
        PasswordTable->cancel();
    // A password change cancelled must not reach the next save with the emptied field.
    bPasswordChanged = false;
    bAppending = false;
    ChangeControls();
    DisplayFields();
}

void TSecurityForm::DeleteClick()
{
    if (!PasswordTable || PasswordTable->isEmpty())
        return;
    const QString id = staffId->text().trimmed();
    if (id == QLatin1String("100")) {
        beepAndWarn(this, QStringLiteral("This is the default system administrator.  It cannot be deleted."));
        return;
    }
    if (refuseLockOut(std::nullopt))
        return;
    if (!ui::prompts().okCancel(this, QStringLiteral("Confirm deletion of staff profile.")))
        return;
    try {
        // The employee row stays: jobs may still name the employee.
        if (findStaffRow(id))
            StaffTable->remove();
        const SecurityEvent deleted{SecurityAction::UserDeleted, id, firstName->text(), lastName->text()};
        PasswordTable->remove();
        recordSecurityEvent(dataFolder_.toStdString(), deleted);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayFields();
}

void TSecurityForm::StaffDetailsClick()
{
    if (!StaffTable || !bHasDetails || !findStaffRow(staffId->text().trimmed())) {
        ui::prompts().beep();
        warnError(this, QStringLiteral("No details as yet.  Click the Save button to create them."));
        return;
    }
    auto* details = new TStaffDetailsForm(*StaffTable, settingsFile_, this);
    details->iCoyCode = iCoyCode;
    details->setWindowTitle(QStringLiteral("Maintain staff details for: ") + firstName->text().trimmed() + QLatin1Char(' ') +
                            lastName->text().trimmed());
    details->setAttribute(Qt::WA_DeleteOnClose);
    details->open();
}

void TSecurityForm::SecurityLogClick()
{
    auto* log = new TSecurityLogForm(dataFolder_, this);
    log->setAttribute(Qt::WA_DeleteOnClose);
    log->open();
}

}  // namespace brevant::staff
