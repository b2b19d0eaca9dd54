#include "staff/screens/TStaffDetailsForm.h"

#include "data/StaffTables.h"
#include "staff/model/StaffDetails.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/LongDatePicker.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/ShowResult.h"
#include "ui/common/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::staff {

using namespace data::vrstaff;

TStaffDetailsForm::TStaffDetailsForm(QString dataFolder, QString settingsFile, QString staffId, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent), staffId_(std::move(staffId))
{
    ui::setBackgroundColour(this, ui::kDarkSalmon);

    auto field = [this](int width = 0) {
        auto* edit = new QLineEdit(this);
        if (width > 0)
            edit->setFixedWidth(width);
        ui::colourWhileFocused(edit);
        return edit;
    };
    position = field();
    for (auto*& line : address)
        line = field();
    postalZone = field(100);
    phone = field(180);
    email = field();
    mobile = field(180);
    birthday = ui::newLongDatePicker(this);
    start = ui::newLongDatePicker(this);
    employmentType = new QComboBox(this);
    for (const auto& type : kEmploymentTypes)
        employmentType->addItem(QString::fromLatin1(type.caption), QString::fromLatin1(type.code));
    employmentType->setCurrentIndex(-1);
    active = new QCheckBox(QStringLiteral("Active"), this);
    hoursFrom = field(60);
    hoursTo = field(60);
    daysOn = field();
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* button : {saveButton, cancelButton})
        button->setAutoDefault(false);

    auto* hours = new QHBoxLayout;
    hours->addWidget(hoursFrom);
    hours->addWidget(ui::newCaption(QStringLiteral("and :"), hoursTo, this));
    hours->addWidget(hoursTo);
    hours->addWidget(new QLabel(QStringLiteral("(24hr clock - 1.00 pm is 1300)"), this));
    hours->addStretch();
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Position :"), position);
    fields->addRow(QStringLiteral("Address :"), address[0]);
    address[1]->setAccessibleName(QStringLiteral("Address, second line"));
    address[2]->setAccessibleName(QStringLiteral("Address, third line"));
    fields->addRow(QString(), address[1]);
    fields->addRow(QString(), address[2]);
    fields->addRow(QStringLiteral("Postal zone :"), postalZone);
    fields->addRow(QStringLiteral("Phone :"), phone);
    fields->addRow(QStringLiteral("Email :"), email);
    fields->addRow(QStringLiteral("Mobile :"), mobile);
    fields->addRow(QStringLiteral("Birthday :"), birthday);
    fields->addRow(QStringLiteral("Start :"), start);
    fields->addRow(QStringLiteral("Employment type :"), employmentType);
    fields->addRow(QString(), active);
    fields->addRow(ui::newCaption(QStringLiteral("Hours between :"), hoursFrom, this), hours);
    fields->addRow(QStringLiteral("Days on :"), daysOn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, &TStaffDetailsForm::SaveClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("staff-details.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("StaffDetailsForm"));
    // A row this screen cannot read (an older table without one of its columns) must not be
    // saved half-read: the life cycle says why and closes.
    setSteps({.open = [this] { fillFromTheRow(); }});
}

TStaffDetailsForm::~TStaffDetailsForm() = default;

void TStaffDetailsForm::fillFromTheRow()
{
    engine::Table& staff = table(kTable);
    const std::pair<QLineEdit*, const char*> texts[] = {
        {position, POSITION}, {address[0], ADDRESS1}, {address[1], ADDRESS2}, {address[2], ADDRESS3},
        {postalZone, ADDRESS4}, {phone, PHONE}, {email, EMAIL}, {mobile, MOBILE},
        {hoursFrom, PRESTART}, {hoursTo, PRESTOP}, {daysOn, DAYSON}};
    for (const auto& [edit, column] : texts)
        ui::limitToColumn(edit, staff, column);
    row_ = findStaffDetails(staff, staffId_);
    // Details deleted meanwhile show empty, and "Save" says they are gone.
    if (!row_)
        return;
    const StaffDetailsEntry shown = staffDetailsOf(staff);
    position->setText(shown.position);
    for (int line = 0; line < 3; ++line)
        address[line]->setText(shown.address[line]);
    postalZone->setText(shown.postalZone);
    phone->setText(shown.phone);
    email->setText(shown.email);
    mobile->setText(shown.mobile);
    birthday->setDate(shown.birthday);
    start->setDate(shown.start);
    // A code the list does not hold leaves it as it was.
    if (const int listed = employmentType->findData(*shown.employmentType); listed >= 0)
        employmentType->setCurrentIndex(listed);
    active->setChecked(shown.active);
    hoursFrom->setText(shown.hoursFrom);
    hoursTo->setText(shown.hoursTo);
    daysOn->setText(shown.daysOn);
}

StaffDetailsEntry TStaffDetailsForm::entry() const
{
    StaffDetailsEntry e;
    e.position = position->text();
    for (int line = 0; line < 3; ++line)
        e.address[line] = address[line]->text();
    e.postalZone = postalZone->text();
    e.phone = phone->text();
    e.email = email->text();
    e.mobile = mobile->text();
    e.birthday = birthday->date();
    e.start = start->date();
    if (employmentType->currentIndex() >= 0)
        e.employmentType = employmentType->currentData().toString();
    e.active = active->isChecked();
    e.hoursFrom = hoursFrom->text();
    e.hoursTo = hoursTo->text();
    e.daysOn = daysOn->text();
    return e;
}

QWidget* TStaffDetailsForm::fieldOf(StaffDetailsField field) const
{
    switch (field) {
    case StaffDetailsField::Email: return email;
    case StaffDetailsField::HoursFrom: return hoursFrom;
    case StaffDetailsField::HoursTo: return hoursTo;
    }
    return nullptr;
}

void TStaffDetailsForm::SaveClick()
{
    const StaffDetailsWrite saved = saveStaffDetails(folder(), row_, entry(), iCoyCode);
    if (!ui::showResult<StaffDetailsField>(this, saved, [this](StaffDetailsField f) { return fieldOf(f); }, 1,
                                           ui::Prompts::Kind::Warning))
        return;
    accept();
}

}  // namespace brevant::staff
