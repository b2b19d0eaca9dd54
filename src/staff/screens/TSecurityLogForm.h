#pragma once

// The security log that this and the series' other programs write: its events, newest day first,
// and "Clear all events".

#include "ui/common/RecordScreen.h"

class QPushButton;
class QTableView;

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
}

namespace brevant::staff {

class TSecurityLogForm : public ui::RecordScreen {
public:
    // The log keeps no window placement: no settings file.
    explicit TSecurityLogForm(QString dataFolder, QWidget* parent = nullptr);
    ~TSecurityLogForm() override;

    // Each activation lists the events again (FormActivate): other programs keep writing them.
    void ClearAllEventsClick();

    QTableView* grid = nullptr;
    ui::GridNavigator* navigator = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* exitButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runList();

    ui::QueryListModel* model_ = nullptr;
};

}  // namespace brevant::staff
