#include "JobListScreenSupport.h"

#include "core/Clock.h"
#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/Table.h"
#include "jobs/screens/JobListColumns.h"
#include "support/ScreenDriving.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace brevant::test {

JobListsTest::JobListsTest()
{
    core::setNow(QDateTime(kJobsToday, QTime(10, 30, 0)));
    data::createDemoFolder(dataFolder(), engine::Date{kJobsToday.year(), kJobsToday.month(), kJobsToday.day()});
}

JobListsTest::~JobListsTest() { core::setNow(QDateTime()); }

void JobListsTest::addJob(const NewJob& job)
{
    using namespace data::clijobs;
    const std::string coy = std::to_string(job.company);
    auto table = engine::Table::open(dataFolder(), kTable);
    table->insert();
    table->setValue(JOBNO, job.jobNo.toStdString());
    table->setValue(CLICODE, job.customer.toStdString());
    table->setValue(CLIENTCOY, job.customer.toStdString() + "-" + coy);
    table->setValue(COYCODE, coy);
    table->setValue(CLIJOBNO, job.barCode.toStdString());
    table->setValue(DESC, job.description.toStdString());
    table->setValue(JOBOPEN, job.open ? 1 : 0);
    table->setValue(STARTDATE, engine::Date{2026, 12, 1});
    table->setValue(ENDDATE, engine::Date{2026, 12, 24});
    table->post();
}

void JobListsTest::showActive(QWidget& window) { test::showActive(window); }

void JobListsTest::typeInto(QLineEdit* box, const QString& text) { test::typeInto(box, text); }

JobListTest::~JobListTest()
{
    if (form)
        form->reject();
    form.reset();
}

jobs::TListJobsForm& JobListTest::open(int company, const QString& customerKey, bool selectAllowed)
{
    form = std::make_unique<jobs::TListJobsForm>(dataFolderText(), settingsFile());
    form->iCoyCode = company;
    form->sClientCoy = customerKey;
    form->bSelectAllowed = selectAllowed;
    form->newJobButton->setEnabled(false);  // as the job screen does
    showActive(*form);
    form->FormActivate();
    return *form;
}

std::vector<QString> JobListTest::column(int c) const { return gridColumnTexts(*form->grid, c); }

std::vector<QString> JobListTest::jobCodes() const { return column(jobs::jobList::JobCard); }

void JobListTest::moveToRow(int row) { form->grid->setCurrentIndex(form->grid->model()->index(row, 0)); }

std::vector<bool> JobListTest::selectEnabledByRow()
{
    std::vector<bool> enabled;
    for (int row = 0; row < form->grid->model()->rowCount(); ++row) {
        moveToRow(row);
        enabled.push_back(form->selectButton->isEnabled());
    }
    return enabled;
}

}  // namespace brevant::test
