#pragma once

// The services screen: the company's "POS" services ("reasons"), added, described and deleted.
// Openers show it window-modal with open() (ui::openChildScreen).
//
// The screen maps its fields to and from the services model (services/model/ServiceEntry.h),
// which checks and writes; the list is the model's statement over VRSERVICE, run again after
// each change.

#include "data/ListedRecord.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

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
}  // namespace brevant::ui

namespace brevant::services {

struct ServiceEntry;
enum class ServiceField;

class TPOSServiceForm : public ui::RecordScreen {
public:
    TPOSServiceForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TPOSServiceForm() override;

    // The edit mode, and its flags as the screen's handlers read them.
    ui::EditMode mode;
    const bool& bBrowsing = mode.browsing();
    const bool& bAdding = mode.adding();
    const bool& bEditing = mode.editing();
    // While clear, moving through the list leaves the edit fields alone.
    bool bTablesOpen = false;

    void DisplayFields();
    void InitFields();
    void SaveItem();
    // True when the code in the code field is not yet used by one of the company's services.
    bool CheckDuplicate();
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

private:
    void buildScreen();
    // Opens the tables and shows the list on its first row (first activation).
    void OpenTables();
    // Runs the list again and makes `row` current (the last row when there are fewer).
    void runList(int row);
    ServiceEntry entry() const;
    // The listed record of a row, nothing for none.
    std::optional<data::ListedRecord> listedRow(int row) const;
    QWidget* fieldOf(ServiceField field) const;

    void BackClick();
    void AddClick();
    void EditClick();
    void CancelClick();
    void DeleteClick();
    void CodeLeft();

    ui::QueryListModel* model_ = nullptr;
};

}  // namespace brevant::services
