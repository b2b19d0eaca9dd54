#pragma once

// A read-only pick list of a company's rows (its work types, its employees): a grid with a
// navigator, a select and an exit button. Each activation reads the rows afresh (deleted rows
// never show), empties the result and clears the chosen flag. The select button hands back the
// current row's code and closes with OK; the exit button closes without a result. Openers show
// it window-modal with open(), may disable `selectButton` beforehand, and read `bSelected` and
// `CodeHolder` when it finishes.

#include "engine/SqlDatabase.h"
#include "ui/common/ListColumn.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPushButton;
class QTableView;

namespace brevant::ui {

class GridNavigator;
class QueryListModel;
class ScreenLifeCycle;

class CompanyPickList : public QDialog {
public:
    struct Setup {
        QString placementSection;  // of the settings file
        QString listName;          // names the grid, e.g. "Work types"
        QString selectCaption;
        QString exitCaption;
        std::vector<ListColumn> columns;
        CellColourRule rowColours = standardCellColours;  // for columns without their own rule
        std::string statement;   // the rows of ":iCoyCode", in the order they are listed
        std::string codeColumn;  // the result column handed back
        // The window title, made at each activation; may read the folder.
        std::function<QString(engine::SqlDatabase& folder, int iCoyCode)> caption;
    };

    CompanyPickList(QString dataFolder, QString settingsFile, Setup setup, QWidget* parent = nullptr);
    ~CompanyPickList() override;

    int iCoyCode = 0;        // set by the opener
    bool bSelected = false;  // the select button was pressed on a row
    QString CodeHolder;      // that row's code without surrounding blanks

    // Runs on every activation: connects the first time, then lists the rows afresh.
    void FormActivate();
    void SelectClick();

    const QueryListModel& rows() const { return *model_; }

    QTableView* grid = nullptr;
    GridNavigator* navigator = nullptr;
    QPushButton* selectButton = nullptr;  // the opener enables it only when a pick may be used
    QPushButton* exitButton = nullptr;

protected:
    void done(int result) override;

private:
    void buildScreen();
    void listFromTheStart();

    QString dataFolder_;
    Setup setup_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    QueryListModel* model_ = nullptr;
    ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::ui
