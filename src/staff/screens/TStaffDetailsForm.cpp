#include "staff/screens/TStaffDetailsForm.h"

#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "core/Clock.h"
#include "core/DateValue.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/LongDatePicker.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/ScreenLifeCycle.h"
#include "core/TextValue.h"
#include "ui/common/HelpTopic.h"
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

namespace {

using namespace data::vrstaff;

// The empty date (which other programs show as 30 December 1899) means "not recorded": the
// picker then offers today.
QDate recordedOrToday(const engine::Value& value)
{
    const QDate date = core::qDateOf(value);
    return date.isValid() && date != QDate(1899, 12, 30) ? date : core::today();
}

}  // namespace

TStaffDetailsForm::TStaffDetailsForm(engine::Table& staffRow, QString settingsFile, QWidget* parent)
    : QDialog(parent), staffRow_(staffRow)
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
    ui::keepWindowPlacement(this, settingsFile, QStringLiteral("StaffDetailsForm"));
    // The table is the opener's, so there is nothing to open or close; but a row this screen
    // cannot read (an older table without one of its columns) must not be saved half-read:
    // the life cycle says why and closes.
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { fillFromTheRow(); }});
}

void TStaffDetailsForm::FormActivate() { lifeCycle_->openOnce(); }

void TStaffDetailsForm::fillFromTheRow()
{
    const engine::Table& row = staffRow_;
    // Each field takes what its column can hold.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {position, POSITION}, {address[0], ADDRESS1}, {address[1], ADDRESS2}, {address[2], ADDRESS3},
        {postalZone, ADDRESS4}, {phone, PHONE}, {email, EMAIL}, {mobile, MOBILE},
        {hoursFrom, PRESTART}, {hoursTo, PRESTOP}, {daysOn, DAYSON}};
    for (const auto& [edit, column] : texts) {
        ui::limitToColumn(edit, row, column);
        edit->setText(core::trimmedText(row, column));
    }
    birthday->setDate(recordedOrToday(row.value(BIRTHDAY)));
    start->setDate(recordedOrToday(row.value(STARTDAY)));
    const QString type = core::trimmedText(row, EMPTYPE);
    if (type.isEmpty())
        employmentType->setCurrentIndex(0);
    else if (const int listed = employmentType->findData(type); listed >= 0)
        employmentType->setCurrentIndex(listed);
    active->setChecked(row.value(STACTIVE).asInt() == 1);
}

void TStaffDetailsForm::SaveClick()
{
    engine::Table& row = staffRow_;
    try {
        row.edit();
        row.postChange([&] {
            row.setValue(COYCODE, engine::Value(iCoyCode));
            const std::pair<QLineEdit*, const char*> texts[] = {
                {position, POSITION}, {address[0], ADDRESS1}, {address[1], ADDRESS2}, {address[2], ADDRESS3},
                {postalZone, ADDRESS4}, {phone, PHONE}, {email, EMAIL}, {mobile, MOBILE}};
            for (const auto& [edit, column] : texts)
                row.setValue(column, core::textValue(edit->text()));
            row.setValue(BIRTHDAY, core::dateValue(birthday->date()));
            row.setValue(STARTDAY, core::dateValue(start->date()));
            row.setValue(CURRON, engine::Value(0));
            if (employmentType->currentIndex() >= 0)
                row.setValue(EMPTYPE, core::textValue(employmentType->currentData().toString()));
            row.setValue(STACTIVE, engine::Value(active->isChecked() ? 1 : 0));
            row.setValue(PRESTART, core::textValue(hoursFrom->text()));
            row.setValue(PRESTOP, core::textValue(hoursTo->text()));
            row.setValue(DAYSON, core::textValue(daysOn->text()));
        });
    } catch (const engine::EngineError&) {
        ui::prompts().beep();
        ui::prompts().message(this, ui::Prompts::Kind::Warning, QStringLiteral("Staff details not saved. Try again."));
        return;
    }
    accept();
}

void TStaffDetailsForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::staff
