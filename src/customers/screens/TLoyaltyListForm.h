#pragma once

// The card list: every arrangement of the company that holds a card number, whatever its dates
// or active flag, in customer-code order. Opened from the loyalty screen with `iCoyCode` set;
// nothing is written.

#include "engine/SqlDatabase.h"
#include "ui/common/ListColumn.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTableView;

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
class ScreenLifeCycle;
}  // namespace brevant::ui

namespace brevant::customers {

// The list's statement and its grid columns.
std::string loyaltyCardListStatement();
std::vector<ui::ListColumn> loyaltyCardListColumns();

class TLoyaltyListForm : public QDialog {
public:
    TLoyaltyListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TLoyaltyListForm() override;

    int iCoyCode = 0;  // set by the opener

    void FormActivate();
    const ui::QueryListModel& list() const { return *model_; }

    QTableView* grid = nullptr;
    ui::GridNavigator* navigator = nullptr;
    QPushButton* exitButton = nullptr;

protected:
    void done(int result) override;

private:
    void openAndList();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    ui::QueryListModel* model_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::customers
