#pragma once

// The job list: jobs with their customers, searched by customer code, last name or bar code,
// one picked. The job screen's "Search Jobs" opens it window-modal with open() for its company
// and the customer it shows, and reads `sCliJobNo` when it closes with OK.

#include "engine/SqlDatabase.h"
#include "ui/common/RecordScreen.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
}

namespace brevant::jobs {

struct JobSearch;

class TListJobsForm : public ui::RecordScreen {
public:
    TListJobsForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TListJobsForm() override;

    // Set by the opener, with iCoyCode.
    QString sClientCoy;          // the customer key (SMITH-1); empty lists every job of the company
    bool bSelectAllowed = true;  // false keeps "Select" disabled (the job screen while adding or editing)

    QString sCliJobNo;  // the job code picked with "Select"; empty otherwise

    // The default list: the customer's jobs, or all the company's jobs without a key.
    void GetJobs();
    void SelectClick();

    const ui::QueryListModel& jobs() const { return *model_; }

    QLineEdit* customerCodeBox = nullptr;
    QLineEdit* lastNameBox = nullptr;
    QLineEdit* barCodeBox = nullptr;
    QLabel* closedLegend = nullptr;
    QTableView* grid = nullptr;
    ui::GridNavigator* navigator = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* newJobButton = nullptr;  // the opener disables it; it has no action here

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildScreen();
    // The first activation lists the jobs.
    void openAndList();

    engine::SqlParameters companyParameters() const;
    std::string defaultListStatement() const;
    engine::SqlParameters defaultListParameters() const;
    void searchChanged(QLineEdit* box, const JobSearch& by);
    // Lists the statement that `statement` gives (which may read the tables to choose it), or
    // says why it cannot.
    void showResult(const std::function<std::string()>& statement, const engine::SqlParameters& parameters);
    // Lists the statement's rows (the first read now, the rest as the grid scrolls) and stands
    // on the first.
    void showFirstOf(const std::string& statement, const engine::SqlParameters& parameters);
    void updateSelectButton();

    ui::QueryListModel* model_ = nullptr;
    // Set while a search empties the other boxes, whose changes must not list anything.
    bool emptyingOtherBoxes_ = false;
};

}  // namespace brevant::jobs
