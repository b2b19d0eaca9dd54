#pragma once

// The stock line picker: the company's lines, sorted by a click on a column title, one handed
// back. Openers show it window-modal with open() and read `sCodeHolder` when it finishes with
// OK. "New" opens the stock line maintenance screen and lists the lines again afterwards.

#include "engine/SqlDatabase.h"
#include "ui/common/ChildScreen.h"

#include <QDialog>
#include <memory>
#include <string>

class QPushButton;
class QTableView;

namespace brevant::ui {
class ColumnTitleSorting;
class GridNavigator;
class QueryListModel;
class ScreenLifeCycle;
}  // namespace brevant::ui

namespace brevant::stock {

class TStockLineForm : public QDialog {
public:
    TStockLineForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TStockLineForm() override;

    int iCoyCode = 0;     // set by the opener
    QString sCodeHolder;  // the chosen line code

    // The sort direction of the last title click, "ASC" or "DESC"; empty before the first.
    QString sSortOrder() const;

    // Runs on activation: the first one lists the lines as they lie.
    void FormActivate();
    void SelectClick();
    void NewClick();

    const ui::QueryListModel& lines() const { return *model_; }
    // The screen this one opened and that is still open, if any.
    QDialog* openedScreen() const { return childScreens_.opened(); }

    QTableView* grid = nullptr;
    ui::GridNavigator* navigator = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* newButton = nullptr;

protected:
    void done(int result) override;

private:
    void buildScreen();
    void openList();
    // Runs `statement_` and stands on its first row.
    void runList();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::string statement_;
    ui::QueryListModel* model_ = nullptr;
    ui::ColumnTitleSorting* titleSorting_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    ui::ChildScreens childScreens_{&iCoyCode};
};

}  // namespace brevant::stock
