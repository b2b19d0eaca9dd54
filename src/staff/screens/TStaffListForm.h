#pragma once

// The staff list: a picker of the users with their personnel details that hands the chosen
// user's id back to its opener. Openers show it window-modal with open() and read `bSelected`
// and `CodeHolder` when it finishes.

#include "engine/SqlDatabase.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QListView;
class QPushButton;

namespace brevant::ui {
class QueryListModel;
class ScreenLifeCycle;
}

namespace brevant::staff {

class TStaffListForm : public QDialog {
public:
    TStaffListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TStaffListForm() override;

    bool bSelected = false;  // a user was chosen with "Select"
    QString CodeHolder;      // that user's USERNO

    // Runs on activation: opens the tables and lists the users. A later activation of the
    // open list keeps its position.
    void FormActivate();

    // The row of the current user, -1 when the list is empty.
    int currentRow() const;
    const ui::QueryListModel& staffList() const { return *model_; }
    bool tablesOpen() const { return connection_ != nullptr; }

    QListView* panelList = nullptr;
    QLineEdit* searchField = nullptr;
    QPushButton* firstButton = nullptr;
    QPushButton* priorButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* lastButton = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Every way of closing (Select, Cancel, Escape, the window's close box) ends here.
    void done(int result) override;

private:
    void buildScreen();
    // Opens the tables and lists every user on the first (first activation).
    void openAndListStaff();
    void openTables();
    void closeTables();
    void moveTo(int row);

    void SearchChanged(const QString& text);
    void SelectClick();
    void CancelClick();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    bool withPersonnel_ = false;  // the folder has the personnel table
    ui::QueryListModel* model_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::staff
