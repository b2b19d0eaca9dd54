#pragma once

// The stock line maintenance screen: steps through the company's stock lines, adds lines and
// edits their descriptions, and adds, edits and deletes the groups of the shown line with their
// sale and sales tax flag. The pickers open it window-modal with open(); it hands nothing back.
//
// The lines are a cursor over STKLINE limited to the company; the groups of the shown line are a
// list over STCKGRP, written through the table to the record a list row came from. MATERIALS is
// only read, to refuse deleting a group that a material names.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "stock/model/StockGroupEntry.h"
#include "stock/model/StockLineEntry.h"
#include "ui/common/EditMode.h"

#include <QDialog>
#include <memory>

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
class ScreenLifeCycle;
class TableNavigator;
}  // namespace brevant::ui

namespace brevant::stock {

class TStockControlForm : public QDialog {
public:
    TStockControlForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TStockControlForm() override;

    int iCoyCode = 0;  // set by the opener

    // The mode, and what it applies to: a line (bHdrActive) or a group (bDetailActive).
    ui::EditMode mode;
    const bool& bBrowsing = mode.browsing();
    const bool& bAdding = mode.adding();
    const bool& bEditing = mode.editing();
    bool bHdrActive = false;
    bool bDetailActive = false;
    // Cleared while a group is saved: the group fields do not follow the grid meanwhile.
    bool bTablesOpen = false;

    // Runs on activation: the first one opens the tables and shows the first line.
    void FormActivate();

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

protected:
    void done(int result) override;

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
    void closeTables();
    void GetCompany();
    void DisplayControl();
    void LinkStockTables();
    void InitHdr();
    bool hasLine() const;
    // Writes the line; says so when the table refused it.
    bool Saveheader(const StockLineEntry& entry);

    // Groups (TStockControlFormGroups.cpp).
    void DisplayDetails();
    void InitDetails();
    void showGroup(const StockGroupEntry& entry);
    StockGroupEntry groupOfPanel() const;
    GroupLine shownLine() const;
    // The STCKGRP record of a list row, still holding the row's group; false when it is gone.
    bool goToGroup(int row);
    // Runs the group list of the shown line again and makes `row` current (the last row when
    // there are fewer).
    void runGroupList(int row);
    void selectGroupRow(int row);

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> CntrlTable;
    std::unique_ptr<engine::Table> LineCursor;  // the company's lines
    std::unique_ptr<engine::Table> GroupTable;  // STCKGRP, written by record number
    ui::QueryListModel* groups_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::stock
