#include "staff/screens/TSecurityForm.h"

#include "core/AccessLevels.h"
#include "core/TextValue.h"
#include "data/FolderSides.h"
#include "data/StaffTables.h"
#include "staff/model/PersonnelRows.h"
#include "staff/model/StaffDetails.h"
#include "staff/screens/TSecurityLogForm.h"
#include "staff/screens/TStaffDetailsForm.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/ShowResult.h"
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

// The screen's refusals are error boxes, with a beep but for the two of a password typed for
// "Confirm".
constexpr auto kErrorBox = ui::Prompts::Kind::Error;

bool isPlainPasswordRefusal(const StaffProfileWrite& result)
{
    return result.isRefused() && (result.message() == refusalMessage(PasswordRefusal::NotRepeated) ||
                                  result.message() == refusalMessage(PasswordRefusal::IsAName));
}

}  // namespace

TSecurityForm::TSecurityForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    setWindowTitle(QStringLiteral("Maintain staff access profiles"));
    ui::setBackgroundColour(this, ui::kDarkSalmon);
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("SecurityForm"));
    ui::attachHelpTopic(this, QStringLiteral("security.md"));
    // Without the users there is nothing to maintain: the life cycle says why and closes. During
    // new-user entry "Exit" is disabled; any other way out is refused without a word.
    setSteps({.open = [this] { openAndShowFirstUser(); },
              .close =
                  [this] {
                      LookupTable.reset();
                      PasswordTable = StaffTable = nullptr;
                  },
              .refuseClose = [this]() -> std::optional<ui::ScreenLifeCycle::Refusal> {
                  if (bAppending)
                      return ui::ScreenLifeCycle::Refusal::withoutAWord();
                  return std::nullopt;
              }});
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

void TSecurityForm::openAndShowFirstUser()
{
    PasswordTable = &table(user::kTable);
    PasswordTable->setOrder(user::USERNO);
    ui::limitToColumn(firstName, *PasswordTable, user::FNAME);
    ui::limitToColumn(lastName, *PasswordTable, user::LNAME);
    ui::limitToColumn(staffId, *PasswordTable, user::USERNO);
    ui::limitToColumn(discountLimit, *PasswordTable, user::DISCLIMIT);
    LookupTable = engine::Table::open(folder(), user::kTable);
    LookupTable->setOrder(user::USERNO);
    if (data::folderSides(folder()).staffDetails) {
        StaffTable = &table(data::vrstaff::kTable);
    } else {
        staffDetailsButton->hide();
        staffDetailsButton->setEnabled(false);
    }
    DisplayFields();
    ChangeControls();
}

void TSecurityForm::navigate(bool (engine::Table::*step)())
{
    if (!PasswordTable)
        return;
    (PasswordTable->*step)();
    // A password change belongs to the user it was started on.
    bPasswordChanged = false;
    DisplayFields();
}

std::optional<data::ListedRecord> TSecurityForm::shownDetails()
{
    if (!StaffTable)
        return std::nullopt;
    return findStaffDetails(*StaffTable, core::trimmedText(*PasswordTable, user::USERNO));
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
    bHasDetails = shownDetails().has_value();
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
    accessLevel[newUserAccessLevel(connection()) - 1]->setChecked(true);
}

void TSecurityForm::ChangeControls()
{
    navigator->setEnabled(!bAppending);
    namePanel->setEnabled(bAppending);
    for (QPushButton* b : {exitButton, deleteButton, newStaffButton, securityLogButton})
        b->setEnabled(!bAppending);
    // Without VRSTAFF the button stays hidden and disabled.
    staffDetailsButton->setEnabled(!bAppending && StaffTable != nullptr);
    if (bAppending)
        firstName->setFocus();
}

void TSecurityForm::StaffIdChanged(const QString& typed)
{
    if (!PasswordTable)
        return;
    if (staffIdTaken(connection(), typed)) {
        staffIdNote->clear();
        DisplayFields();
    } else {
        staffIdNote->setText(QStringLiteral("New staff member"));
    }
}

void TSecurityForm::NewPasswordChanged(const QString& typed)
{
    if (const auto warning = passwordCharactersWarning(typed))
        ui::prompts().message(this, ui::Prompts::Kind::Warning, *warning);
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

QWidget* TSecurityForm::fieldOf(StaffProfileField field) const
{
    switch (field) {
    case StaffProfileField::StaffId: return staffId;
    case StaffProfileField::NewPassword: return newPassword;
    case StaffProfileField::DiscountLimit: return discountLimit;
    }
    return nullptr;
}

void TSecurityForm::ConfirmClick()
{
    if (!PasswordTable || PasswordTable->isEmpty())
        return;
    // A refusal, like a confirmation, ends the password change: "Change" starts a new one, and
    // until then the settings are confirmed without the password.
    const bool takingPassword = bPasswordChanged;
    bPasswordChanged = false;
    const StaffProfileWrite confirmed = confirmStaffSettings(folder(), shownUser(*PasswordTable), entry(), takingPassword);
    if (!ui::showResult<StaffProfileField>(this, confirmed, [this](StaffProfileField f) { return fieldOf(f); },
                                           isPlainPasswordRefusal(confirmed) ? 0 : 1, kErrorBox))
        return;
    PasswordTable->go(*confirmed.record());
}

void TSecurityForm::SaveClick()
{
    if (!PasswordTable)
        return;
    const StaffProfileEntry typed = entry();
    const StaffProfileWrite saved =
        bAppending ? addStaffProfile(folder(), typed)
                   : changeStaffProfile(folder(), shownUser(*PasswordTable), typed, bPasswordChanged);
    if (!ui::showResult<StaffProfileField>(this, saved, [this](StaffProfileField f) { return fieldOf(f); }, 1,
                                           kErrorBox))
        return;
    bPasswordChanged = false;
    PasswordTable->go(*saved.record());
    // A user added, or saved without a personnel row, gets one; it stays saved when the row
    // cannot be made, and the next save tries again.
    if (bAppending || !bHasDetails)
        ui::showResult(this, createPersonnelRows(folder(), typed, iCoyCode), {}, 1, kErrorBox);
    DisplayFields();
    bAppending = false;
    ChangeControls();
}

void TSecurityForm::CancelClick()
{
    if (!PasswordTable)
        return;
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
    const data::ListedRecord shown = shownUser(*PasswordTable);
    if (const auto refusal = checkStaffProfileDeletion(folder(), shown)) {
        ui::showResult(this, *refusal, {}, 1, kErrorBox);
        return;
    }
    if (!ui::prompts().okCancel(this, QStringLiteral("Confirm deletion of staff profile.")))
        return;
    ui::showResult(this, deleteStaffProfile(folder(), shown), {}, 1, kErrorBox);
    showUserAfterDeletion();
    DisplayFields();
}

void TSecurityForm::showUserAfterDeletion()
{
    PasswordTable->refresh();
    if (PasswordTable->isDeleted() && !PasswordTable->next())
        PasswordTable->prior();
}

void TSecurityForm::StaffDetailsClick()
{
    const auto details = shownDetails();
    if (!details) {
        ui::prompts().beep();
        ui::prompts().message(this, kErrorBox, kNoDetailsYet);
        return;
    }
    auto* screen = new TStaffDetailsForm(dataFolder(), settingsFile(), core::trimmedText(*PasswordTable, user::USERNO), this);
    screen->setWindowTitle(QStringLiteral("Maintain staff details for: ") + firstName->text().trimmed() +
                           QLatin1Char(' ') + lastName->text().trimmed());
    childScreens().open(screen);
}

void TSecurityForm::SecurityLogClick() { childScreens().open(new TSecurityLogForm(dataFolder(), this)); }

}  // namespace brevant::staff
