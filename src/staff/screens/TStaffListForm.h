#pragma once

// The staff list: the picker (ui::PickList) of the users with their personnel details, shown as
// panels, that hands the chosen user's id back to its opener, which reads `bSelected` and
// `CodeHolder` (picked()) once it has finished. The search field moves to the first user of the
// typed last name. A later activation of the open list keeps its position.

#include "ui/common/PickList.h"

class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

namespace brevant::staff {

class TStaffListForm : public ui::PickList {
public:
    TStaffListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TStaffListForm() override;

    // The row of the current user, -1 when the list is empty.
    int currentRow() const;
    const ui::QueryListModel& staffList() const { return rows(); }
    bool tablesOpen() const { return hasConnection(); }

    QListView* panelList = nullptr;
    QLineEdit* searchField = nullptr;
    QToolButton* firstButton = nullptr;
    QToolButton* priorButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* lastButton = nullptr;
    QPushButton*& cancelButton = exitButton;

private:
    void SearchChanged(const QString& text);
};

}  // namespace brevant::staff
