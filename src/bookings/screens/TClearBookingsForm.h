#pragma once

// Clearing old bookings: every booking of the company dated on or before the chosen day is
// deleted, after a question. Later bookings are never touched, whatever their reminder date,
// and neither are other companies' bookings.

#include <QDialog>
#include <memory>

class QDateEdit;
class QPushButton;

namespace brevant::engine {
class Table;
}

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::bookings {

class TClearBookingsForm : public QDialog {
public:
    TClearBookingsForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TClearBookingsForm() override;

    // Set by the opener before the screen is shown.
    int iCoyCode = 0;

    // The first activation chooses yesterday and opens the bookings.
    void FormActivate();
    void ClearClick();
    // Deletes the company's bookings dated on or before the chosen day; false when reading or
    // deleting failed part-way (what was deleted before stays deleted).
    bool ClearBookings();

    QDateEdit* upTo = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    void done(int result) override;

private:
    // Chooses yesterday and opens the company's bookings (first activation).
    void openOnYesterday();

    QString dataFolder_;
    std::unique_ptr<engine::Table> BookingTable;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::bookings
