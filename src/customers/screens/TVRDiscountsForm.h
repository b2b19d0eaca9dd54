#pragma once

// The group-discount screen: a customer's discounts per stock group, added, changed and deleted
// one row at a time through the grid's editable query. Opened from the loyalty screen with
// `iCoyCode` and `sCliCode` set. It is browsing (the grid on, the entry box off) or adding or
// editing a row (the entry box on, only "Save" and "Cancel").

#include "engine/LiveQuery.h"
#include "engine/SqlDatabase.h"
#include "ui/common/EditMode.h"

#include <QDialog>
#include <map>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {
class QueryListModel;
class ScreenLifeCycle;
}  // namespace brevant::ui

namespace brevant::customers {

class TVRDiscountsForm : public QDialog {
public:
    TVRDiscountsForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TVRDiscountsForm() override;

    // Set by the opener.
    int iCoyCode = 0;
    QString sCliCode;

    ui::EditMode mode;
    bool bGroupValid = false;  // the group box names an existing group, chosen while adding or editing

    void FormActivate();
    void NewClick();
    void EditClick();
    void DeleteClick();
    void SaveClick();
    void CancelClick();
    void GroupBoxChange();
    void PickGroupClick();

    // The grid's current row, -1 with no rows.
    int currentRow() const;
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

protected:
    void done(int result) override;

private:
    void buildScreen();
    void openTables();
    void closeTables();
    void ChangeControls();
    // The grid again from the query, on `row` (or the nearest).
    void showRows(int row);
    void showCurrentRow();
    std::optional<QString> descriptionOf(const QString& group);

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::LiveQuery> discounts_;
    std::map<QString, std::optional<QString>> descriptions_;  // by group code, read once a showing
    ui::QueryListModel* model_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::customers
