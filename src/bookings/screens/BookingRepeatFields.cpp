#include "bookings/screens/BookingRepeatFields.h"

#include "ui/common/AccessibleNames.h"
#include "ui/common/LongDatePicker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace brevant::bookings {

BookingRepeatFields::BookingRepeatFields(QWidget* panel, QGridLayout* fields, int& row) : QObject(panel)
{
    repeatBox = new QCheckBox(QStringLiteral("Repeat"), panel);
    every = new QSpinBox(panel);
    every->setRange(1, kLongestRepeatStep);
    unit = new QComboBox(panel);
    unit->addItems({QStringLiteral("days"), QStringLiteral("weeks"), QStringLiteral("months")});
    unit->setAccessibleName(QStringLiteral("Days, weeks or months"));
    untilChoice = new QRadioButton(QStringLiteral("Until :"), panel);
    until = ui::newLongDatePicker(panel);
    until->setMinimumWidth(220);
    timesChoice = new QRadioButton(QStringLiteral("Times :"), panel);
    times = new QSpinBox(panel);
    times->setRange(1, kMostRepeatedBookings);
    // A field beside its option is named by the option's caption.
    until->setAccessibleName(ui::nameOfCaption(untilChoice->text()));
    times->setAccessibleName(ui::nameOfCaption(timesChoice->text()));
    auto* ends = new QButtonGroup(this);
    ends->addButton(untilChoice);
    ends->addButton(timesChoice);

    auto line = [&](QWidget* caption, std::initializer_list<QWidget*> widgets) {
        if (caption)
            fields->addWidget(caption, row, 0, Qt::AlignRight);
        auto* box = new QHBoxLayout;
        for (QWidget* widget : widgets)
            box->addWidget(widget);
        box->addStretch();
        fields->addLayout(box, row++, 1);
    };
    line(nullptr, {repeatBox});
    line(ui::newCaption(QStringLiteral("Every :"), every, panel), {every, unit});
    line(untilChoice, {until});
    line(timesChoice, {times, new QLabel(QStringLiteral("bookings in all"), panel)});

    for (QAbstractButton* button : {static_cast<QAbstractButton*>(repeatBox), static_cast<QAbstractButton*>(untilChoice),
                                    static_cast<QAbstractButton*>(timesChoice)})
        connect(button, &QAbstractButton::toggled, this, &BookingRepeatFields::enableFields);
    enableFields();
}

bool BookingRepeatFields::wanted() const { return repeatBox->isEnabled() && repeatBox->isChecked(); }

BookingRepeat BookingRepeatFields::repeat() const
{
    BookingRepeat r;
    r.every = every->value();
    r.unit = unit->currentIndex() == 0 ? RepeatUnit::Days : unit->currentIndex() == 2 ? RepeatUnit::Months : RepeatUnit::Weeks;
    r.end = untilChoice->isChecked() ? RepeatEnd::OnDay : RepeatEnd::AfterCount;
    r.until = until->date();
    r.count = times->value();
    return r;
}

void BookingRepeatFields::clear(const QDate& first)
{
    const BookingRepeat usual;
    repeatBox->setChecked(false);
    every->setValue(usual.every);
    unit->setCurrentIndex(1);
    timesChoice->setChecked(true);
    times->setValue(usual.count);
    until->setDate(first.addDays(7 * (usual.count - 1)));
}

void BookingRepeatFields::allow(bool adding)
{
    if (!adding)
        repeatBox->setChecked(false);
    repeatBox->setEnabled(adding);
    enableFields();
}

QWidget* BookingRepeatFields::fieldOf(RepeatField field) const
{
    switch (field) {
    case RepeatField::Every: return every;
    case RepeatField::Until: return until;
    case RepeatField::Times: return times;
    }
    return nullptr;
}

void BookingRepeatFields::enableFields()
{
    const bool on = wanted();
    for (QWidget* widget : std::initializer_list<QWidget*>{every, unit, untilChoice, timesChoice})
        widget->setEnabled(on);
    until->setEnabled(on && untilChoice->isChecked());
    times->setEnabled(on && timesChoice->isChecked());
}

}  // namespace brevant::bookings
