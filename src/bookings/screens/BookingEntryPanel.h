#pragma once

// The entry panel of the bookings screen, titled "   Maintain bookings": the fields of one
// booking with their captions, masks and limits, the labels beside them and the panel's
// "Save" and "Cancel". What the fields do lives with the screen; this is their layout.

#include "bookings/model/BookingSave.h"

#include <QFrame>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace brevant::ui {
class LimitedTextBox;
}

namespace brevant::bookings {

class BookingRepeatFields;

class BookingEntryPanel : public QFrame {
public:
    explicit BookingEntryPanel(QWidget* parent = nullptr);

    // What the fields hold, times as their masks show them.
    BookingEntry entry() const;
    // Shows or hides the reminder date, the reminder time, their captions and the 12-hour form.
    void showReminderFields(bool shown);

    QLineEdit* reasonCode;
    QToolButton* reasonPicker;
    QLabel* reasonDescription;
    QLineEdit* customerCode;
    QToolButton* customerPicker;
    QPushButton* newCustomer;
    QLineEdit* name;
    QLineEdit* arrival;
    QLabel* arrival12;
    QDateEdit* bookingDate;
    ui::LimitedTextBox* notes;
    QLineEdit* staffId;
    QToolButton* staffPicker;
    QLabel* staffName;
    QCheckBox* reminder;
    QLabel* reminderDateCaption;
    QDateEdit* reminderDate;
    QLabel* reminderTimeCaption;
    QLineEdit* reminderTime;
    QLabel* reminder12;
    BookingRepeatFields* repeat;  // "Repeat", while adding
    QPushButton* save;
    QPushButton* cancel;
};

// "  :  :  " when blank; what a time field holds as it is shown.
QString maskedText(const QLineEdit* timeField);

}  // namespace brevant::bookings
