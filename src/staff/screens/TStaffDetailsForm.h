#pragma once

// A staff member's personnel details: the VRSTAFF row of the user the security screen shows,
// edited through that screen's table (this screen opens none of its own). The opener sets the
// caption with the staff member's name.

#include "engine/Table.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::staff {

class TStaffDetailsForm : public QDialog {
public:
    // `staffRow` is positioned on the staff member's row and stays open while this screen is.
    TStaffDetailsForm(engine::Table& staffRow, QString settingsFile, QWidget* parent = nullptr);

    int iCoyCode = 0;  // set by the opener; written with the details

    // The first activation fills the fields from the row; later ones keep what was typed.
    void FormActivate();
    void SaveClick();

    QLineEdit* position = nullptr;
    QLineEdit* address[3] = {};
    QLineEdit* postalZone = nullptr;
    QLineEdit* phone = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* mobile = nullptr;
    QDateEdit* birthday = nullptr;
    QDateEdit* start = nullptr;
    QComboBox* employmentType = nullptr;
    QCheckBox* active = nullptr;
    QLineEdit* hoursFrom = nullptr;
    QLineEdit* hoursTo = nullptr;
    QLineEdit* daysOn = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    void done(int result) override;

private:
    void fillFromTheRow();

    engine::Table& staffRow_;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::staff
