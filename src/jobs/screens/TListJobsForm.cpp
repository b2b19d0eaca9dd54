#include "jobs/screens/TListJobsForm.h"

#include "core/TextValue.h"
#include "engine/UpperLike.h"
#include "engine/EngineError.h"
#include "jobs/screens/JobListColumns.h"
#include "jobs/model/JobListStatements.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColourLegend.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridColumnFitting.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/SearchBox.h"
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::jobs {

namespace {
// The two name boxes start with one blank, which counts as empty.
const QString kStartingBoxText = QStringLiteral(" ");
}  // namespace

TListJobsForm::TListJobsForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    setWindowTitle(QStringLiteral("List of all jobs."));
    ui::setBackgroundColour(this, ui::kMoccasin);
    model_ = new ui::QueryListModel(jobListColumns(), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Jobs"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("job-list.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("ListJobsForm"));
    // Later activations (after a message box, say) keep the list and the searches as they are.
    setSteps({.open = [this] { openAndList(); }, .close = [this] { model_->clear(); }});
}

TListJobsForm::~TListJobsForm() = default;

void TListJobsForm::buildScreen()
{
    auto* searchLayout = new QGridLayout;
    auto box = [&](const QString& caption, int column) { return ui::addSearchBox(searchLayout, caption, column, this); };
    customerCodeBox = box(QStringLiteral("Search Customer Code"), 0);
    lastNameBox = box(QStringLiteral("Search Last Name"), 1);
    barCodeBox = box(QStringLiteral("Search bar code :"), 2);
    customerCodeBox->setText(kStartingBoxText);
    lastNameBox->setText(kStartingBoxText);
    customerCodeBox->installEventFilter(this);
    connect(customerCodeBox, &QLineEdit::textChanged, this, [this] { searchChanged(customerCodeBox, kSearchByCustomerCode); });
    connect(lastNameBox, &QLineEdit::textChanged, this, [this] { searchChanged(lastNameBox, kSearchByLastName); });
    connect(barCodeBox, &QLineEdit::textChanged, this, [this] { searchChanged(barCodeBox, kSearchByBarCode); });
    closedLegend = ui::newColourLegend(QStringLiteral("Job card is closed"), Qt::red, this);
    searchLayout->addWidget(closedLegend, 1, 3);
    searchLayout->setColumnStretch(4, 1);

    grid = ui::newRecordGrid(model_, this);
    ui::paintListRows(grid, model_);
    grid->setColumnWidth(jobList::Name, 200);
    grid->setColumnWidth(jobList::JobCard, 100);
    grid->setColumnWidth(jobList::BarCode, 110);
    grid->setColumnWidth(jobList::Description, 250);
    grid->setColumnWidth(jobList::DateOpened, 90);
    grid->setColumnWidth(jobList::PlannedFinish, 90);
    ui::fitColumnsOnResize(grid, {0, 100, 0, 250, 0, 0});
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TListJobsForm::updateSelectButton);

    navigator = new ui::GridNavigator(grid, this);
    exitButton = new QPushButton(QStringLiteral("Exit"), this);
    selectButton = new QPushButton(QStringLiteral("Select"), this);
    newJobButton = new QPushButton(QStringLiteral("New Job"), this);
    for (auto* button : {exitButton, selectButton, newJobButton}) {
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
    }
    // Return in a search box leaves the list without a job, as "Exit" does.
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(selectButton, &QPushButton::clicked, this, &TListJobsForm::SelectClick);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addStretch();
    bottom->addWidget(newJobButton);
    bottom->addWidget(selectButton);
    bottom->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchLayout);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(960, 520);
    // The list has the focus at first: the customer code box is entered only by the user.
    grid->setFocus();
}

void TListJobsForm::openAndList()
{
    sCliJobNo.clear();
    setWindowTitle(sClientCoy.trimmed().isEmpty() ? QStringLiteral("List of all jobs.")
                                                  : QStringLiteral("Jobs list for a selected customer."));
    // An error here is the life cycle's: it says why and closes the list.
    showFirstOf(defaultListStatement(), defaultListParameters());
}

engine::SqlParameters TListJobsForm::companyParameters() const
{
    engine::SqlParameters parameters;
    // CLIENTS holds the company as decimal text.
    parameters.set("iCoyCode", engine::Value(std::to_string(iCoyCode)));
    return parameters;
}

std::string TListJobsForm::defaultListStatement() const { return jobListStatement(!sClientCoy.trimmed().isEmpty()); }

engine::SqlParameters TListJobsForm::defaultListParameters() const
{
    engine::SqlParameters parameters = companyParameters();
    if (const QString key = sClientCoy.trimmed(); !key.isEmpty())
        parameters.set("sClientCoy", core::textValue(key));
    return parameters;
}

void TListJobsForm::GetJobs()
{
    showResult([this] { return defaultListStatement(); }, defaultListParameters());
}

void TListJobsForm::searchChanged(QLineEdit* box, const JobSearch& by)
{
    if (emptyingOtherBoxes_)
        return;
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        GetJobs();
        return;
    }
    // One search at a time: the other boxes empty without listing anything in between.
    emptyingOtherBoxes_ = true;
    for (QLineEdit* other : {customerCodeBox, lastNameBox, barCodeBox})
        if (other != box)
            other->clear();
    emptyingOtherBoxes_ = false;
    engine::SqlParameters parameters = companyParameters();
    parameters.set(by.parameter, engine::Value(engine::plainContainsPattern(text.toStdString())));
    showResult([&] { return jobSearchStatement(by, jobSearchPlan(connection(), by, parameters)); }, parameters);
}

void TListJobsForm::showResult(const std::function<std::string()>& statement, const engine::SqlParameters& parameters)
{
    if (!isOpen())
        return;
    try {
        showFirstOf(statement(), parameters);
    } catch (const engine::EngineError& e) {
        model_->clear();
        updateSelectButton();
        ui::showError(this, e);
    }
}

void TListJobsForm::showFirstOf(const std::string& statement, const engine::SqlParameters& parameters)
{
    model_->setQuery(connection(), statement, parameters);
    // A fresh list stands on its first job.
    if (model_->rowCount() > 0)
        grid->setCurrentIndex(model_->index(0, 0));
    updateSelectButton();
}

void TListJobsForm::updateSelectButton()
{
    selectButton->setEnabled(mayPickJob(*model_, ui::currentRow(grid).value_or(-1), sClientCoy, bSelectAllowed));
}

bool TListJobsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the customer code box empties the last-name box (coming back to the window
    // enters no box).
    if (watched == customerCodeBox && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            lastNameBox->clear();
    }
    return RecordScreen::eventFilter(watched, event);
}

void TListJobsForm::SelectClick()
{
    const int row = ui::currentRow(grid).value_or(-1);
    if (!mayPickJob(*model_, row, sClientCoy, bSelectAllowed))
        return;
    sCliJobNo = jobCode(*model_, row);
    accept();
}

}  // namespace brevant::jobs
