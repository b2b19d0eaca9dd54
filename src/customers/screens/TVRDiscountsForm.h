#pragma once

// The group-discount screen: a customer's discounts per stock group, added, changed and deleted
// one row at a time, the grid listing the rows again after each write. Opened from the loyalty
// screen with `sCliCode` set. It is browsing (the grid on, the entry box off) or adding or
// editing a row (the entry box on, only "Save" and "Cancel").

#include "customers/model/GroupDiscount.h"
#include "data/ListedRecord.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

#include <map>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {
class QueryListModel;
}  // namespace brevant::ui

namespace brevant::customers {

class TVRDiscountsForm : public ui::RecordScreen {
public:
    TVRDiscountsForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TVRDiscountsForm() override;

    // Set by the opener.
    QString sCliCode;

    ui::EditMode mode;
    bool bGroupValid = false;  // the group box names an existing group, chosen while adding or editing

    void NewClick();
    void EditClick();
    void DeleteClick();
    void SaveClick();
    void CancelClick();
    void GroupBoxChange();
    void PickGroupClick();

    const ui::QueryListModel& list() const { return *model_; }

    QTableView* grid = nullptr;
    QGroupBox* entryBox = nullptr;
    QLineEdit* groupEdit = nullptr;
    QPushButton* pickGroupButton = nullptr;
    QLabel* groupDescription = nullptr;
    QLineEdit* discountEdit = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* saveButton = nullptr;

private:
    void buildScreen();
    void openTables();
    void ChangeControls();
    // The grid again from the table, on `row` (or the nearest).
    void showRows(int row);
    // After a write: the rows again, on `row`; a failure to read them says why.
    void showRowsAfterWrite(int row);
    void showCurrentRow();
    std::optional<QString> descriptionOf(const QString& group);
    std::optional<data::ListedRecord> listedRow() const;
    QWidget* fieldOf(DiscountField field) const;

    std::map<QString, std::optional<QString>> descriptions_;  // by group code, read once a showing
    ui::QueryListModel* model_ = nullptr;
};

}  // namespace brevant::customers
