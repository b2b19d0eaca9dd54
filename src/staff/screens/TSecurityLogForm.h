#pragma once

// The security log that this and the series' other programs write: its events, newest day first,
// and "Clear all events".

#include <QDialog>
#include <memory>

class QPushButton;
class QTableView;

namespace brevant::engine {
class SqlDatabase;
}

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
class ScreenLifeCycle;
}

namespace brevant::staff {

class TSecurityLogForm : public QDialog {
public:
    explicit TSecurityLogForm(QString dataFolder, QWidget* parent = nullptr);
    ~TSecurityLogForm() override;

    // Runs on each activation: the first connects and lists the events, later ones list them
    // again.
    void FormActivate();
    void ClearAllEventsClick();

    QTableView* grid = nullptr;
    ui::GridNavigator* navigator = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* exitButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void runList();

    QString dataFolder_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    ui::QueryListModel* model_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::staff
