#pragma once

// Clearing old bookings: every booking of the company dated on or before the chosen day is
// deleted, after a question (bookings/model/BookingClearing.h has the rule). Later bookings are
// never touched, whatever their reminder date, and neither are other companies' bookings.

#include "ui/common/RecordScreen.h"

class QDateEdit;
class QPushButton;

namespace brevant::bookings {

class TClearBookingsForm : public ui::RecordScreen {
public:
    TClearBookingsForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TClearBookingsForm() override;

    // Asks, then clears; the screen closes once the bookings are cleared.
    void ClearClick();

    QDateEdit* upTo = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    // Chooses yesterday and opens the bookings, to know they are there (first activation).
    void openOnYesterday();
};

}  // namespace brevant::bookings
