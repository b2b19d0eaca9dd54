#pragma once

// The services list: a picker of the company's "POS" services that hands the chosen code back
// to its opener. Openers show it window-modal with open() and read `sServiceCode` when it
// finishes. It is left only through "Select" or "Cancel".

#include "engine/SqlDatabase.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QPushButton;
class QTableView;

namespace brevant::ui {
class QueryListModel;
}

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::services {

class TPOSServiceForm;

class TListPOSServicesForm : public QDialog {
public:
    TListPOSServicesForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TListPOSServicesForm() override;

    int iCoyCode = 0;      // set by the opener
    QString sServiceCode;  // the chosen code; empty unless "Select" was pressed

    // Runs on each activation: the first one connects and lists the services.
    void FormActivate();
    // Runs the list again, the cursor on its first row.
    void UpdateDisplay();

    const ui::QueryListModel* list() const { return model_; }
    // The services screen while "New service" has it open.
    TPOSServiceForm* serviceForm() const { return serviceForm_; }

    QTableView* grid = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* newServiceButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void buildScreen();
    void SelectClick();
    void NewServiceClick();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    ui::QueryListModel* model_ = nullptr;
    QPointer<TPOSServiceForm> serviceForm_;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::services
