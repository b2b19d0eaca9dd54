#include "bookings/screens/BookingEntryPanel.h"

#include "bookings/model/BookingSave.h"
#include "bookings/screens/BookingRepeatFields.h"
#include "core/TimeText.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/LongDatePicker.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

namespace brevant::bookings {

namespace {

constexpr int kNameLength = 200;
constexpr int kNotesLength = 250;
constexpr int kReasonLength = 20;    // VRBOOKING.SERVICE
constexpr int kCustomerLength = 10;  // CLIENTS.CLICODE
constexpr int kStaffIdLength = 25;   // VRBOOKING.SERVER

// Customer codes are stored in capitals; what is typed is shown and looked up that way.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QLineEdit* timeField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    // Two digits, colon, two digits, colon, two digits; blanks show as spaces.
    field->setInputMask(QStringLiteral("99:99:99; "));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 24);
    return field;
}

QDateEdit* datePicker(QWidget* parent)
{
    auto* picker = ui::newLongDatePicker(parent);
    picker->setMinimumWidth(220);
    return picker;
}

QToolButton* pickerButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("..."));
    return button;
}

QLineEdit* textField(int maxLength, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setMaxLength(maxLength);
    return field;
}

// A field with what stands beside it.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return box;
}

}  // namespace

QString maskedText(const QLineEdit* timeField) { return timeField->displayText(); }

BookingEntryPanel::BookingEntryPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto* title = new QLabel(QStringLiteral("   Maintain bookings"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 2);
    title->setFont(titleFont);

    reasonCode = textField(kReasonLength, this);
    reasonCode->setMaximumWidth(130);
    reasonPicker = pickerButton(this);
    reasonDescription = new QLabel(this);
    customerCode = textField(kCustomerLength, this);
    customerCode->setValidator(new UpperCase(customerCode));
    customerCode->setMaximumWidth(130);
    customerPicker = pickerButton(this);
    newCustomer = new QPushButton(QStringLiteral("New"), this);
    name = textField(kNameLength, this);
    arrival = timeField(this);
    arrival12 = new QLabel(this);
    auto* arrivalHint = new QLabel(QStringLiteral("eg 1.00pm is 13:00:00."), this);
    bookingDate = datePicker(this);
    notes = new ui::LimitedTextBox(kNotesLength, this);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes->setFixedHeight(notes->fontMetrics().lineSpacing() * 4 + 12);
    staffId = textField(kStaffIdLength, this);
    staffId->setMaximumWidth(130);
    staffPicker = pickerButton(this);
    staffName = new QLabel(this);
    reminder = new QCheckBox(QStringLiteral("Arrange reminder"), this);
    reminderDateCaption = new QLabel(QStringLiteral("Send reminder :"), this);
    reminderDate = datePicker(this);
    reminderTimeCaption = new QLabel(QStringLiteral("Time (24 hr) :"), this);
    reminderTime = timeField(this);
    reminder12 = new QLabel(this);
    save = new QPushButton(QStringLiteral("Save"), this);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* fields = new QGridLayout;
    int r = 0;
    // A caption with the field it names (a screen reader announces the field by it), and what
    // stands beside the field on its line.
    auto add = [&](const QString& caption, QWidget* field, QWidget* line = nullptr) {
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption, this);
            label->setBuddy(field);
            fields->addWidget(label, r, 0, Qt::AlignRight | Qt::AlignTop);
        }
        fields->addWidget(line ? line : field, r++, 1);
    };
    add(QStringLiteral("Reason (optional) :"), reasonCode, row(this, {reasonCode, reasonPicker, reasonDescription}));
    add(QStringLiteral("Reg. Customer :"), customerCode, row(this, {customerCode, customerPicker, newCustomer}));
    add(QStringLiteral("Name :"), name);
    add(QStringLiteral("Time (24hr):"), arrival, row(this, {arrival, arrival12, arrivalHint}));
    add(QStringLiteral("Date :"), bookingDate, row(this, {bookingDate}));
    add(QStringLiteral("Notes :"), notes);
    add(QStringLiteral("Staff member id :"), staffId, row(this, {staffId, staffPicker, staffName}));
    add(QString(), reminder);
    reminderDateCaption->setBuddy(reminderDate);
    fields->addWidget(reminderDateCaption, r, 0, Qt::AlignRight);
    fields->addWidget(row(this, {reminderDate}), r++, 1);
    reminderTimeCaption->setBuddy(reminderTime);
    fields->addWidget(reminderTimeCaption, r, 0, Qt::AlignRight);
    fields->addWidget(row(this, {reminderTime, reminder12}), r++, 1);
    repeat = new BookingRepeatFields(this, fields, r);
    // The pickers are named by what they pick.
    reasonPicker->setAccessibleName(QStringLiteral("Pick a reason"));
    customerPicker->setAccessibleName(QStringLiteral("Pick a customer"));
    staffPicker->setAccessibleName(QStringLiteral("Pick a staff member"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    // Texts that come from the data (a long description, a message) are cut at the panel's edge
    // rather than widening it.
    for (QLabel* label : {reasonDescription, staffName}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(120);
        static_cast<QBoxLayout*>(label->parentWidget()->layout())->setStretchFactor(label, 1);
    }
    // Room for the longest 12-hour form ("12 : 00noon"), so that the hint never moves.
    for (QLabel* label : {arrival12, reminder12})
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("12 : 00noon ")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);

    // The 12-hour forms follow the times as they are typed, once a time is a real one: a
    // half-typed or impossible time ("13:99:00") shows nothing rather than "13 : 99pm".
    auto twelveHourForm = [](const QLineEdit* time) {
        const QString text = maskedText(time);
        return isValidTimeText(text) ? core::SetToAMPM(text) : QString();
    };
    connect(arrival, &QLineEdit::textChanged, this, [=, this] { arrival12->setText(twelveHourForm(arrival)); });
    connect(reminderTime, &QLineEdit::textChanged, this,
            [=, this] { reminder12->setText(twelveHourForm(reminderTime)); });

    // Escape does what "Cancel" does, wherever on the screen the focus is: some of the screen's
    // buttons stay usable while a booking is entered.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (cancel->isEnabled())
            cancel->click();
    });
}

BookingEntry BookingEntryPanel::entry() const
{
    BookingEntry e;
    e.reason = reasonCode->text().trimmed();
    e.customer = customerCode->text().trimmed();
    e.name = name->text();
    e.arrival = maskedText(arrival);
    e.bookingDate = bookingDate->date();
    e.notes = notes->toPlainText();
    e.staffId = staffId->text().trimmed();
    e.reminder = reminder->isChecked();
    e.reminderDate = reminderDate->date();
    e.reminderTime = maskedText(reminderTime);
    return e;
}

void BookingEntryPanel::showReminderFields(bool shown)
{
    for (QWidget* widget : {static_cast<QWidget*>(reminderDateCaption), static_cast<QWidget*>(reminderDate),
                            static_cast<QWidget*>(reminderTimeCaption), static_cast<QWidget*>(reminderTime),
                            static_cast<QWidget*>(reminder12)}) {
        // The panel keeps the room of hidden reminder fields, so that ticking the box never
        // changes its size, nor the window's.
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->setVisible(shown);
    }
}

}  // namespace brevant::bookings
