#pragma once

// The reminder window: a borderless window over the bookings screen with the name and notes of
// the booking whose reminder is due, closed by "Close".

#include <QDialog>

class QLabel;
class QPushButton;

namespace brevant::bookings {

class TBookingsReminderForm : public QDialog {
public:
    TBookingsReminderForm(const QString& nameAndNotes, QWidget* parent);

    QLabel* nameAndNotes = nullptr;
    QPushButton* closeButton = nullptr;
};

}  // namespace brevant::bookings
