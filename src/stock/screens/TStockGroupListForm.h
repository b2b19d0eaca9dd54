#pragma once

// The stock group picker: the groups of one of the company's lines, one handed back. The opener
// sets `sLineCode` (the line shown first; empty for the company's first line), shows it
// window-modal with open() and reads `sCodeHolder` when it finishes with OK. The line navigator
// steps through the company's lines; "New" opens the stock line maintenance screen and lists
// the groups again afterwards.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/ChildScreen.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
class ScreenLifeCycle;
class TableNavigator;
}  // namespace brevant::ui

namespace brevant::stock {

inline const QString kLineNotFound = QStringLiteral("Line code not found.");

class TStockGroupListForm : public QDialog {
public:
    TStockGroupListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TStockGroupListForm() override;

    int iCoyCode = 0;     // set by the opener
    QString sLineCode;    // set by the opener: the line shown first, or empty
    QString sCodeHolder;  // the chosen group code

    // Runs on activation: the first one opens the tables and shows the first line's groups.
    void FormActivate();
    void SelectClick();
    void NewClick();

    const ui::QueryListModel& groups() const { return *groups_; }
    // The screen this one opened and that is still open, if any.
    QDialog* openedScreen() const { return childScreens_.opened(); }

    QGroupBox* lineBox = nullptr;
    QLineEdit* lineCodeField = nullptr;  // "Line Code : "
    QLineEdit* lineDescField = nullptr;  // "Description :", or why no line is shown
    ui::TableNavigator* lineNavigator = nullptr;
    QTableView* grid = nullptr;
    ui::GridNavigator* groupNavigator = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* newButton = nullptr;

protected:
    void done(int result) override;

private:
    void buildScreen();
    void OpenTables();
    void closeTables();
    // Shows the line of the code in the line field and its groups.
    void lineCodeChanged();
    void showCurrentLine();
    // Puts the code in the line field, which shows its line, also when the field held it.
    void setLineCode(const QString& code);
    // Lists the groups of `lineCode`; none for an empty code.
    void listGroups(const QString& lineCode);

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> LineCursor;  // the company's lines
    QString listedLine_;                        // the line whose groups are listed
    ui::QueryListModel* groups_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    ui::ChildScreens childScreens_{&iCoyCode};
};

}  // namespace brevant::stock
