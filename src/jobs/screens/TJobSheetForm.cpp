#include "jobs/screens/TJobSheetForm.h"

#include "core/TextValue.h"
#include "customers/model/CustomerRecord.h"
#include "customers/model/CustomerScreenRequests.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "engine/EngineError.h"
#include "jobs/model/JobSheetJobs.h"
#include "jobs/reports/JobSheetChoice.h"
#include "reports/PreviewGuard.h"
#include "reports/PrinterList.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/Doors.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridColumnFitting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenButton.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/TableNavigator.h"
#include "ui/common/WindowPlacement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevant::jobs {

namespace {

const QString kTitle = QStringLiteral("Print a job sheet for :  ");

std::vector<ui::ListColumn> jobColumns()
{
    using namespace data::clijobs;
    const auto trailingDropped = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    auto column = [&](const char* title, const char* resultColumn) {
        return ui::ListColumn{.title = QString::fromLatin1(title), .resultColumn = resultColumn, .format = trailingDropped};
    };
    return {column("Job card", JOBNO), column("Description", DESC), column("Contact person", CONTACT),
            column("Job type", WORKTYPE), column("Standard service", REASON)};
}

}  // namespace

TJobSheetForm::TJobSheetForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    setWindowTitle(kTitle);
    jobsModel_ = new ui::QueryListModel(jobColumns(), this);
    buildScreen();
    ui::nameGrid(jobGrid, QStringLiteral("Jobs of the customer"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("job-sheet.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("JobSheetForm"));
    ui::offerThroughDoor<customers::CustomerPick>({customerPicker});
    setSteps({.open = [this] { OpenTables(); },
              .close = [this] { closeTables(); },
              .refuseClose = [] { return reports::refuseCloseWhilePreviewOpen(jobSheetCaption()); }});
}

TJobSheetForm::~TJobSheetForm() = default;

void TJobSheetForm::buildScreen()
{
    ui::setBackgroundColour(this, ui::kMoccasin);
    jobGrid = ui::newRecordGrid(jobsModel_, this);
    ui::paintListRows(jobGrid, jobsModel_);
    // The description takes the spare width.
    const int widths[] = {110, 200, 140, 120, 140};
    for (int column = 0; column < 5; ++column)
        jobGrid->setColumnWidth(column, widths[column]);
    ui::fitColumnsOnResize(jobGrid, {0, 200, 0, 0, 0});
    includeNotes = new QCheckBox(QStringLiteral("Include notes."), this);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& caption) {
        QPushButton* added = ui::newScreenButton(caption, this);
        buttons->addWidget(added);
        return added;
    };
    buttons->addWidget(includeNotes);
    buttons->addStretch();
    exitButton = button(QStringLiteral("Exit"));
    printButton = button(QStringLiteral("Print"));
    previewButton = button(QStringLiteral("Preview"));
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(printButton, &QPushButton::clicked, this, &TJobSheetForm::PrintClick);
    connect(previewButton, &QPushButton::clicked, this, &TJobSheetForm::PreviewClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTypeGroup());
    layout->addWidget(buildCustomerGroup());
    layout->addWidget(jobGrid, 1);
    layout->addLayout(buttons);
    resize(820, 460);
}

QGroupBox* TJobSheetForm::buildTypeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("  Type  "), this);
    blankType = new QRadioButton(QStringLiteral("Blank"), group);
    customerType = new QRadioButton(QStringLiteral("Customer"), group);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(blankType);
    layout->addWidget(customerType);
    layout->addStretch();
    connect(customerType, &QRadioButton::toggled, this, [this](bool chosen) { customerGroup->setVisible(chosen); });
    return group;
}

QGroupBox* TJobSheetForm::buildCustomerGroup()
{
    customerGroup = new QGroupBox(QStringLiteral("  Select/Create customer  "), this);
    customerCode = new QLineEdit(customerGroup);
    customerPicker = new QToolButton(customerGroup);
    customerPicker->setText(QStringLiteral("..."));
    customerPicker->setToolTip(QStringLiteral("Pick from the customer list"));
    customerName = new QLabel(customerGroup);
    customerName->setMinimumWidth(300);
    // The customer the navigator lands on goes into the code field, which shows it.
    customerNavigator = new ui::TableNavigator(
        [this] { return ClientCursor.get(); },
        [this] { customerCode->setText(core::trimmedText(*ClientCursor, data::clients::CLICODE)); }, customerGroup);
    auto* layout = new QHBoxLayout(customerGroup);
    layout->addWidget(ui::newCaption(QStringLiteral("Code :"), customerCode, customerGroup));
    layout->addWidget(customerCode);
    layout->addWidget(customerPicker);
    layout->addSpacing(12);
    layout->addWidget(customerName, 1);
    layout->addWidget(customerNavigator);
    ui::colourWhileFocused(customerCode);
    connect(customerCode, &QLineEdit::textChanged, this, &TJobSheetForm::customerCodeChanged);
    connect(customerPicker, &QToolButton::clicked, this, &TJobSheetForm::pickCustomer);
    customerGroup->hide();
    return customerGroup;
}

void TJobSheetForm::OpenTables()
{
    const std::filesystem::path folder = this->folder();
    connection();
    engine::Table& control = table(data::qmcntrl::kTable);
    ClientCursor = engine::Table::open(folder, data::clients::kTable);
    data::linkToCompany(*ClientCursor, iCoyCode);
    ClientLink = engine::Table::open(folder, data::clients::kTable);
    ui::limitToColumn(customerCode, *ClientLink, data::clients::CLICODE);
    setWindowTitle(kTitle + QString::fromStdString(data::companyName(control, iCoyCode)));

    const QString given = sCliCode.trimmed();
    (given.isEmpty() ? blankType : customerType)->setChecked(true);
    if (!given.isEmpty()) {
        customerCode->setText(given);
    } else {
        ClientCursor->first();
        customerCode->setText(currentClientCoy().isEmpty() ? QString()
                                                           : core::trimmedText(*ClientCursor, data::clients::CLICODE));
    }
    SetJobsLink();
    customerNavigator->updateButtons();
}

void TJobSheetForm::closeTables()
{
    jobsModel_->clear();
    ClientLink.reset();
    ClientCursor.reset();
}

void TJobSheetForm::customerCodeChanged(const QString& text)
{
    if (!ClientCursor)
        return;
    if (text.isEmpty())
        customerName->clear();
    else
        GetClient();
}

void TJobSheetForm::GetClient()
{
    if (ClientCursor->isEmpty()) {
        ui::refuse(this, QStringLiteral("No customers created.  Select the list to create one."));
        return;
    }
    const QString code = customerCode->text();
    try {
        if (!customers::findCustomerByCode(*ClientLink, iCoyCode, code)) {
            customerName->setText(QStringLiteral("Could not find that customer."));
            // The grid must not go on offering the jobs of the customer shown before.
            showNoJobs();
            return;
        }
        ClientCursor->go(ClientLink->recno());
        const QString name = core::trimmedText(*ClientCursor, data::clients::FULLNAME);
        const bool open = ClientCursor->value(data::clients::CANBILL).asInt() == 1;
        customerName->setText(open ? name : name + QStringLiteral(" is closed."));
        customerNavigator->updateButtons();
        SetJobsLink();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

QString TJobSheetForm::currentClientCoy() const
{
    if (!ClientCursor || ClientCursor->isEmpty() || ClientCursor->eof())
        return {};
    return core::trimmedText(*ClientCursor, data::clients::CLIENTCOY);
}

void TJobSheetForm::SetJobsLink()
{
    const QString key = currentClientCoy();
    if (key.isEmpty() || !customers::findCustomer(*ClientLink, key)) {
        showNoJobs();
        return;
    }
    jobsModel_->setResult(connection().query(customerJobsStatement(), customerJobsParameters(key)));
    jobGrid->show();
    bHasProj = jobsModel_->size() > 0;
    if (bHasProj)
        jobGrid->setCurrentIndex(jobsModel_->index(0, 0));
}

void TJobSheetForm::showNoJobs()
{
    jobsModel_->clear();
    jobGrid->hide();
    bHasProj = false;
}

void TJobSheetForm::pickCustomer()
{
    childScreens().remember(ui::openThroughDoor(
        customers::CustomerPick{.dataFolder = dataFolder(), .settingsFile = settingsFile(), .iCoyCode = iCoyCode}, this,
        [this](const std::optional<QString>& code) {
            if (code && !code->trimmed().isEmpty())
                customerCode->setText(code->trimmed());
        }));
}

JobSheetInput TJobSheetForm::reportInput() const
{
    const std::optional<int> row = ui::currentRow(jobGrid);
    return jobSheetInputOf({.iCoyCode = iCoyCode,
                            .customerType = customerType->isChecked(),
                            .codeText = customerCode->text(),
                            .bHasProj = bHasProj,
                            .selectedJobNo = row ? jobsModel_->text(*row, data::clijobs::JOBNO) : QString(),
                            .includeNotes = includeNotes->isChecked(),
                            .printer = reports::currentPrinterIndex()});
}

void TJobSheetForm::PrintClick() { runReport(false); }

void TJobSheetForm::PreviewClick() { runReport(true); }

void TJobSheetForm::runReport(bool preview)
{
    if (reports::refuseWhilePreviewOpen(jobSheetCaption(), this) || !isOpen())
        return;
    try {
        std::unique_ptr<reports::Report> report = jobSheetReport(connection().folder(), reportInput());
        if (preview)
            reports::showPreview(std::move(report), this);
        else
            report->print(this);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

}  // namespace brevant::jobs
