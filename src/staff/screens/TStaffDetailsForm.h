#pragma once

// A staff member's personnel details: the VRSTAFF row of the user the security screen shows,
// mapped to and from the staff details model (staff/model/StaffDetails.h), which checks and
// writes. The opener sets the caption with the staff member's name.

#include "data/ListedRecord.h"
#include "ui/common/RecordScreen.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace brevant::staff {

struct StaffDetailsEntry;
enum class StaffDetailsField;

class TStaffDetailsForm : public ui::RecordScreen {
public:
    // The details of the user `staffId`, read on the first activation.
    TStaffDetailsForm(QString dataFolder, QString settingsFile, QString staffId, QWidget* parent = nullptr);
    ~TStaffDetailsForm() override;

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

private:
    // Limits the fields to their columns and fills them from the row.
    void fillFromTheRow();
    StaffDetailsEntry entry() const;
    QWidget* fieldOf(StaffDetailsField field) const;

    QString staffId_;
    std::optional<data::ListedRecord> row_;  // as it was read
};

}  // namespace brevant::staff
