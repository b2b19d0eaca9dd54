#pragma once

// The services screen: the company's "POS" services ("reasons"), added, described and deleted.
// Openers show it window-modal with open().
//
// The list is a query over VRSERVICE; changes are written through the table, to the record the
// list row came from, and the list is run again afterwards.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/EditMode.h"

#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
}

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::services {


class TPOSServiceForm : public QDialog {
public:
    TPOSServiceForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TPOSServiceForm() override;

    int iCoyCode = 0;  // set by the opener

    // The edit mode, and its flags as the screen's handlers read them.
    ui::EditMode mode;
    const bool& bBrowsing = mode.browsing();
    const bool& bAdding = mode.adding();
    const bool& bEditing = mode.editing();
    // While clear, moving through the list leaves the edit fields alone.
    bool bTablesOpen = false;

    // Runs on activation: the first one opens the tables and lists the services.
    void FormActivate();

    void OpenTables();
    void DisplayFields();
    void InitFields();
    void SaveItem();
    bool SaveFields();
    // True when the code in the code field is not yet used by one of the company's services.
    bool CheckDuplicate();
    bool RemoveTable();
    void ChangeControls();

    // The list's current row, -1 when it is empty.
    int currentRow() const;
    const ui::QueryListModel* list() const { return model_; }

    QTableView* grid = nullptr;
    ui::GridNavigator* navigator = nullptr;
    QToolButton* firstButton = nullptr;
    QToolButton* priorButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* lastButton = nullptr;
    QGroupBox* editPanel = nullptr;
    QLineEdit* EdTableNo = nullptr;  // the code
    QLineEdit* EdDescr = nullptr;    // the description
    QCheckBox* hasMenuBox = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* deleteButton = nullptr;

protected:
    void done(int result) override;

private:
    void buildScreen();
    // Opens the tables and shows the list on its first row (first activation).
    void openAndShowTheList();
    void closeTables();
    // Runs the list again and makes `row` current (the last row when there are fewer).
    void runList(int row);
    void selectRow(int row);
    // The code as it will be stored: the table keeps no trailing blanks.
    QString typedCode() const;
    // The VRSERVICE record of a list row, still holding the row's service; false when it is gone.
    bool goToRecord(int row);

    void BackClick();
    void AddClick();
    void EditClick();
    void CancelClick();
    void DeleteClick();
    void CodeLeft();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> CntrlTable, ServiceTable;
    ui::QueryListModel* model_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::services
