#pragma once

// The services list: the picker (ui::PickList) of the company's "POS" services that hands the
// chosen code back to its opener, which reads `sServiceCode` (picked(): the code, empty unless
// "Select" was pressed) once it has finished. It is left only through "Select" or "Cancel";
// "New service" opens the services screen and lists the services again afterwards.

#include "ui/common/PickList.h"

class QPushButton;

namespace brevant::services {

class TPOSServiceForm;

class TListPOSServicesForm : public ui::PickList {
public:
    TListPOSServicesForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TListPOSServicesForm() override;

    QString& sServiceCode = CodeHolder;  // the chosen code; empty unless "Select" was pressed

    // Runs the list again, the cursor on its first row.
    void UpdateDisplay() { listRows(); }

    const ui::QueryListModel* list() const { return &rows(); }
    // The services screen while "New service" has it open.
    TPOSServiceForm* serviceForm() const;

    QPushButton*& cancelButton = exitButton;
    QPushButton* newServiceButton = nullptr;

private:
    void NewServiceClick();
};

}  // namespace brevant::services
