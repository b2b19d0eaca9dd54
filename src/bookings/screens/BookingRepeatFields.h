#pragma once

// The "Repeat" part of the booking entry panel: a tick box, "Every :" N days, weeks or months,
// and the end, "Until :" a day or "Times :" a number of bookings in all. Its fields are worked
// only while the box is ticked, and the box only while a booking is added: editing changes one
// booking of a repeat alone.

#include "bookings/model/BookingRepeat.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace brevant::bookings {

class BookingRepeatFields : public QObject {
public:
    // Adds the part's lines to `fields` of `panel` from line `row` on, and moves `row` past them.
    BookingRepeatFields(QWidget* panel, QGridLayout* fields, int& row);

    bool wanted() const;
    BookingRepeat repeat() const;
    // Unticked, every week, 4 times, until four weeks after `first`.
    void clear(const QDate& first);
    // The box may be ticked only while adding; otherwise it is unticked.
    void allow(bool adding);
    // The field a refusal names.
    QWidget* fieldOf(RepeatField field) const;

    QCheckBox* repeatBox;
    QSpinBox* every;
    QComboBox* unit;  // days, weeks or months
    QRadioButton* untilChoice;
    QDateEdit* until;
    QRadioButton* timesChoice;
    QSpinBox* times;

private:
    void enableFields();
};

}  // namespace brevant::bookings
