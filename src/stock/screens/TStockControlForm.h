#pragma once

// The stock line maintenance screen: steps through the company's stock lines, adds lines and
// edits their descriptions, and adds, edits and deletes the groups of the shown line with their
// sale and sales tax flag. The pickers open it over themselves as a child screen; it hands
// nothing back.
//
// The screen maps its fields to and from the stock model (stock/model/StockLineEntry.h,
// StockGroupEntry.h, StockDeletions.h), which checks and writes. The lines are a cursor over
// STKLINE limited to the company, put on the line written after each save; the groups of the
// shown line are the model's list over STCKGRP, run again after each change. MATERIALS is only
// read, to refuse deleting a group that a material names.

#include "data/ListedRecord.h"
#include "stock/model/StockGroupEntry.h"
#include "stock/model/StockLineEntry.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
class TableNavigator;
}  // namespace brevant::ui

namespace brevant::stock {

// Said when the screen cannot open its tables, above the engine's words.
inline const QString kMaintenanceNotOpened =
    QStringLiteral("Could not open stock line maintenance.  There's a problem!");

class TStockControlForm : public ui::RecordScreen {
public:
    TStockControlForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TStockControlForm() override;

    // The mode, and what it applies to: a line (bHdrActive) or a group (bDetailActive).
    ui::EditMode mode;
    const bool& bBrowsing = mode.browsing();
    const bool& bAdding = mode.adding();
    const bool& bEditing = mode.editing();
    bool bHdrActive = false;
    bool bDetailActive = false;
    // Cleared while a group is saved: the group fields do not follow the grid meanwhile.
    bool bTablesOpen = false;

    // Lines.
    void NewClick();
    void EditClick();
    void CancelClick();
    void SaveClick();
    void DeleteClick();
    // Groups.
    void NewGroupClick();
    void EditGroupClick();
    void SaveGroup();
    void CancelGroupClick();
    void DeleteGroupClick();

    // The shown line's code; empty when the company has no lines.
    QString shownLineCode() const;
    const ui::QueryListModel& groups() const { return *groups_; }
    // The current row of the group grid, -1 when the line has no groups.
    int currentGroupRow() const;
    // The screen's field that shows a model's field.
    QWidget* fieldOf(LineField field) const;
    QWidget* fieldOf(GroupField field) const;

    QGroupBox* lineBox = nullptr;
    QLineEdit* LineEdit = nullptr;
    QLineEdit* DescEdit = nullptr;
    ui::TableNavigator* lineNavigator = nullptr;

    QWidget* groupBox = nullptr;  // the grid and its navigator
    QTableView* grid = nullptr;
    ui::GridNavigator* groupNavigator = nullptr;

    QGroupBox* groupPanel = nullptr;  // "Adding new group." or "Editing group."
    QLineEdit* GroupEdit = nullptr;
    QLineEdit* GroupDescEdit = nullptr;
    QCheckBox* saleBox = nullptr;
    QLabel* percentCaption = nullptr;
    QLineEdit* PercentEdit = nullptr;
    QLabel* startCaption = nullptr;
    QDateEdit* saleStart = nullptr;
    QLabel* endCaption = nullptr;
    QDateEdit* saleEnd = nullptr;
    QCheckBox* salesTaxBox = nullptr;
    QPushButton* saveGroupButton = nullptr;
    QPushButton* cancelGroupButton = nullptr;

    QPushButton* exitButton = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* newGroupButton = nullptr;
    QPushButton* editGroupButton = nullptr;
    QPushButton* deleteGroupButton = nullptr;

private:
    // Building (TStockControlForm.cpp).
    void buildScreen();
    QWidget* buildLineBox();
    QWidget* buildGroupBox();
    QGroupBox* buildGroupPanel();
    void connectControls();
    void setMode(ui::EditMode::Mode newMode, bool line, bool group);
    void SetHeaderEdits();
    void SetDetailEdits();
    void SetHdrControls();
    void SetDetailControls();
    void SetSaleFields();
    void saleBoxClicked();

    // Lines (TStockControlFormLines.cpp).
    void OpenTables();
    void GetCompany();
    void DisplayControl();
    void LinkStockTables();
    void InitHdr();
    bool hasLine() const;
    // Writes the line of the box through the model: added, or the shown line changed.
    LineWrite Saveheader(const StockLineEntry& entry) const;

    // Groups (TStockControlFormGroups.cpp).
    void DisplayDetails();
    void InitDetails();
    void showGroup(const StockGroupEntry& entry);
    StockGroupEntry groupOfPanel() const;
    GroupLine shownLine() const;
    // The group of a list row as listed (its company, line and code); nothing for no row.
    std::optional<data::ListedRecord> listedGroup(int row) const;
    // Runs the group list of the shown line again and makes `row` current (the last row when
    // there are fewer).
    void runGroupList(int row);
    void selectGroupRow(int row);

    engine::Table* LineCursor = nullptr;  // the company's lines, while the tables are open
    ui::QueryListModel* groups_ = nullptr;
};

}  // namespace brevant::stock
