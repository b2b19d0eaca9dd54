// The job screen: its controls and what each mode enables. Showing customers and jobs and saving
// are in TQELJobsFormData.cpp, the screens it opens in TQELJobsFormScreens.cpp.

#include "jobs/screens/TQELJobsForm.h"

#include "customers/model/CustomerScreenRequests.h"
#include "jobs/model/JobLookups.h"
#include "services/model/ServiceScreenRequests.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/Doors.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/LongDatePicker.h"
#include "ui/common/ScreenButton.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/TableNavigator.h"
#include "ui/common/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevant::jobs {

namespace {

constexpr int kTextLength = 250;  // DESC and JOBNOTES

QToolButton* newPicker(QWidget* parent)
{
    auto* picker = new QToolButton(parent);
    picker->setText(QStringLiteral("..."));
    picker->setToolTip(QStringLiteral("Pick from the list"));
    return picker;
}

}  // namespace

TQELJobsForm::TQELJobsForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent,
                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Maintaining customer job cards for :  "));
    buildScreen();
    connectFields();
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("job-screen.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("QELJobsForm"));
    // Left only through "Exit", which browsing alone enables.
    ui::guardButtons({{newButton, core::GuardedAction::EnterJobs},
                      {editButton, core::GuardedAction::EnterJobs},
                      {saveButton, core::GuardedAction::EnterJobs},
                      {generateBarCodeButton, core::GuardedAction::EnterJobs},
                      {newCustomerButton, core::GuardedAction::EnterCustomers},
                      {deleteButton, core::GuardedAction::DeleteJob}});
    // The customers' and the services' screens, reached through their doors.
    ui::offerThroughDoor<customers::CustomerPick>({customerPicker});
    ui::offerThroughDoor<customers::NewCustomerScreenRequest>({newCustomerButton});
    ui::offerThroughDoor<customers::ContactPick>({contactPicker});
    ui::offerThroughDoor<services::ServicePick>({servicePicker});
    setSteps({.open = [this] { OpenTables(); },
              .close = [this] { closeTables(); },
              .refuseClose = ui::ScreenLifeCycle::silentWhileEntering(mode)});
}

TQELJobsForm::~TQELJobsForm() = default;

void TQELJobsForm::buildScreen()
{
    ui::setBackgroundColour(this, ui::kMoccasin);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& caption) {
        QPushButton* added = ui::newScreenButton(caption, this);
        buttons->addWidget(added);
        return added;
    };
    newButton = button(QStringLiteral("New"));
    editButton = button(QStringLiteral("Edit"));
    cancelButton = button(QStringLiteral("Cancel"));
    saveButton = button(QStringLiteral("Save "));
    deleteButton = button(QStringLiteral("Delete"));
    deleteButton->setToolTip(QStringLiteral("Delete Job and related ledger entries"));
    searchJobsButton = button(QStringLiteral("Search Jobs"));
    jobLabelButton = button(QStringLiteral("Job label"));
    jobSheetButton = button(QStringLiteral("Job sheet"));
    buttons->addStretch();
    exitButton = button(QStringLiteral("Exit"));

    jobNavigator = new ui::TableNavigator([this] { return JobCursor.get(); }, [this] { DisplayJob(); }, this);
    auto* navigatorRow = new QHBoxLayout;
    navigatorRow->addWidget(new QLabel(QStringLiteral("Jobs of the customer:"), this));
    navigatorRow->addWidget(jobNavigator);
    navigatorRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildCustomerGroup());
    layout->addWidget(buildJobGroup(), 1);
    layout->addLayout(navigatorRow);
    layout->addLayout(buttons);
    resize(1020, 700);
}

QGroupBox* TQELJobsForm::buildCustomerGroup()
{
    customerGroup = new QGroupBox(QStringLiteral("  Customer "), this);
    customerCode = new QLineEdit(customerGroup);
    customerPicker = newPicker(customerGroup);
    newCustomerButton = new QPushButton(QStringLiteral("New"), customerGroup);
    newCustomerButton->setAutoDefault(false);
    customerName = new QLabel(customerGroup);
    customerName->setMinimumWidth(300);
    customerNavigator = new ui::TableNavigator([this] { return ClientCursor.get(); }, [this] { DisplayClient(); },
                                               customerGroup);
    auto* layout = new QHBoxLayout(customerGroup);
    layout->addWidget(ui::newCaption(QStringLiteral("Code :"), customerCode, customerGroup));
    layout->addWidget(customerCode);
    layout->addWidget(customerPicker);
    layout->addWidget(newCustomerButton);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("Name :"), customerGroup));
    layout->addWidget(customerName, 1);
    layout->addWidget(customerNavigator);
    ui::colourWhileFocused(customerCode);
    return customerGroup;
}

QGroupBox* TQELJobsForm::buildJobGroup()
{
    jobGroup = new QGroupBox(QStringLiteral("  Job card  "), this);
    auto* grid = new QGridLayout(jobGroup);
    auto field = [&](QLineEdit*& edit) {
        edit = new QLineEdit(jobGroup);
        ui::colourWhileFocused(edit);
        return edit;
    };
    auto described = [&](QLineEdit*& edit, QToolButton*& picker, QLabel*& label) {
        auto* row = new QHBoxLayout;
        row->addWidget(field(edit), 1);
        picker = newPicker(jobGroup);
        row->addWidget(picker);
        if (label) {
            row->addWidget(label, 2);
        }
        return row;
    };
    auto caption = [&](const QString& text, QWidget* buddy, int row, int column) {
        grid->addWidget(ui::newCaption(text, buddy, jobGroup), row, column);
    };

    // Left half: the job and who works on it.
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(field(jobCode), 1);
    caption(QStringLiteral("Code :"), jobCode, 0, 0);
    grid->addLayout(codeRow, 0, 1);
    auto* barCodeRow = new QHBoxLayout;
    barCodeRow->addWidget(field(barCode), 1);
    generateBarCodeButton = new QPushButton(QStringLiteral("Generate bar code"), jobGroup);
    generateBarCodeButton->setAutoDefault(false);
    barCodeRow->addWidget(generateBarCodeButton);
    caption(QStringLiteral("Bar code :"), barCode, 1, 0);
    grid->addLayout(barCodeRow, 1, 1);
    caption(QStringLiteral("Description :"), field(description), 2, 0);
    description->setMaxLength(kTextLength);
    grid->addWidget(description, 2, 1, 1, 3);

    auto* priorityGroup = new QGroupBox(QStringLiteral("  Priority  "), jobGroup);
    auto* priorityLayout = new QHBoxLayout(priorityGroup);
    auto* priorities = new QButtonGroup(priorityGroup);
    const char* names[] = {"Low", "Medium", "High"};
    for (int i = 0; i < 3; ++i) {
        priority[i] = new QRadioButton(QString::fromLatin1(names[i]), priorityGroup);
        priorities->addButton(priority[i], i);
        priorityLayout->addWidget(priority[i]);
    }
    grid->addWidget(priorityGroup, 3, 1);
    caption(QStringLiteral("Registration No.:"), field(registration), 4, 0);
    grid->addWidget(registration, 4, 1);
    workBay = new QSpinBox(jobGroup);
    workBay->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    caption(QStringLiteral("Work bay :"), workBay, 5, 0);
    grid->addWidget(workBay, 5, 1);

    serviceDescription = new QLabel(jobGroup);
    staffName = new QLabel(jobGroup);
    checkerName = new QLabel(jobGroup);
    testerName = new QLabel(jobGroup);
    jobTypeDescription = new QLabel(jobGroup);
    QLabel* noLabel = nullptr;
    grid->addLayout(described(service, servicePicker, serviceDescription), 6, 1);
    caption(QStringLiteral("Standard service :"), service, 6, 0);
    grid->addLayout(described(staff, staffPicker, staffName), 7, 1);
    caption(QStringLiteral("Staff member:"), staff, 7, 0);
    grid->addLayout(described(checkedBy, checkerPicker, checkerName), 8, 1);
    caption(QStringLiteral("Checked by :"), checkedBy, 8, 0);
    grid->addLayout(described(testedBy, testerPicker, testerName), 9, 1);
    caption(QStringLiteral("Test by :"), testedBy, 9, 0);
    grid->addLayout(described(contact, contactPicker, noLabel), 10, 1);
    caption(QStringLiteral("Contact :"), contact, 10, 0);
    grid->addLayout(described(jobType, jobTypePicker, jobTypeDescription), 11, 1);
    caption(QStringLiteral("Job type :"), jobType, 11, 0);

    // Right half: where and when, the price and the notes.
    for (int line = 0; line < 3; ++line)
        grid->addWidget(field(delivery[line]), 3 + line, 3);
    caption(QStringLiteral("Delivery address :"), delivery[0], 3, 2);
    delivery[1]->setAccessibleName(QStringLiteral("Delivery address, second line"));
    delivery[2]->setAccessibleName(QStringLiteral("Delivery address, third line"));
    plannedStart = ui::newLongDatePicker(jobGroup);
    plannedFinish = ui::newLongDatePicker(jobGroup);
    caption(QStringLiteral("Planned start :"), plannedStart, 6, 2);
    grid->addWidget(plannedStart, 6, 3);
    caption(QStringLiteral("Planned finish :"), plannedFinish, 7, 2);
    grid->addWidget(plannedFinish, 7, 3);
    field(fixedPrice)->setAlignment(Qt::AlignCenter);
    fixedPriceCaption = ui::newCaption(QStringLiteral("Fixed price  :"), fixedPrice, jobGroup);
    grid->addWidget(fixedPriceCaption, 8, 2);
    grid->addWidget(fixedPrice, 8, 3);
    notes = new ui::LimitedTextBox(kTextLength, jobGroup);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caption(QStringLiteral("Notes:"), notes, 9, 2);
    grid->addWidget(notes, 9, 3, 4, 1);
    jobClosed = new QCheckBox(QStringLiteral("Job is closed"), jobGroup);
    grid->addWidget(jobClosed, 13, 3);
    ui::colourWhileFocused(notes);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(12, 1);  // spare height goes to the notes
    return jobGroup;
}

void TQELJobsForm::connectFields()
{
    connect(customerCode, &QLineEdit::textChanged, this, &TQELJobsForm::customerCodeChanged);
    connect(jobType, &QLineEdit::textChanged, this,
            [this](const QString& code) { showDescription(jobTypeDescription, code, &FindWorkType); });
    connect(staff, &QLineEdit::textChanged, this,
            [this](const QString& code) { showDescription(staffName, code, &FindEmployee); });
    connect(checkedBy, &QLineEdit::textChanged, this,
            [this](const QString& code) { showDescription(checkerName, code, &FindEmployee); });
    connect(testedBy, &QLineEdit::textChanged, this,
            [this](const QString& code) { showDescription(testerName, code, &FindEmployee); });
    connect(service, &QLineEdit::textChanged, this,
            [this](const QString& code) { showDescription(serviceDescription, code, &GetService); });
    connect(contact, &QLineEdit::textEdited, this, &TQELJobsForm::contactEdited);

    connect(newButton, &QPushButton::clicked, this, &TQELJobsForm::NewClick);
    connect(editButton, &QPushButton::clicked, this, &TQELJobsForm::EditClick);
    connect(cancelButton, &QPushButton::clicked, this, &TQELJobsForm::CancelClick);
    connect(saveButton, &QPushButton::clicked, this, &TQELJobsForm::SaveClick);
    connect(deleteButton, &QPushButton::clicked, this, &TQELJobsForm::DeleteJob);
    connect(generateBarCodeButton, &QPushButton::clicked, this, &TQELJobsForm::GenerateBarCodeClick);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(searchJobsButton, &QPushButton::clicked, this, &TQELJobsForm::searchJobs);
    connect(jobLabelButton, &QPushButton::clicked, this, &TQELJobsForm::printJobLabel);
    connect(jobSheetButton, &QPushButton::clicked, this, &TQELJobsForm::openJobSheet);
    connect(customerPicker, &QToolButton::clicked, this, &TQELJobsForm::pickCustomer);
    connect(newCustomerButton, &QPushButton::clicked, this, &TQELJobsForm::newCustomer);
    connect(servicePicker, &QToolButton::clicked, this, &TQELJobsForm::pickService);
    connect(staffPicker, &QToolButton::clicked, this, [this] { pickEmployee(staff); });
    connect(checkerPicker, &QToolButton::clicked, this, [this] { pickEmployee(checkedBy); });
    connect(testerPicker, &QToolButton::clicked, this, [this] { pickEmployee(testedBy); });
    connect(jobTypePicker, &QToolButton::clicked, this, &TQELJobsForm::pickJobType);
    connect(contactPicker, &QToolButton::clicked, this, &TQELJobsForm::pickContact);
}

void TQELJobsForm::SetControls()
{
    const bool browsing = bBrowsing;
    for (QWidget* control : std::initializer_list<QWidget*>{exitButton, newButton, editButton, deleteButton, customerGroup})
        control->setEnabled(browsing);
    jobSheetButton->setEnabled(browsing);
    cancelButton->setEnabled(!browsing);
    saveButton->setEnabled(!browsing);
    generateBarCodeButton->setVisible(!browsing);
    jobGroup->setEnabled(!browsing);
    jobCode->setEnabled(bAdding);
    jobNavigator->setEnabled(browsing);
    customerPicker->setEnabled(browsing && !bFromClient);
    if (bAdding)
        jobCode->setFocus();
}

}  // namespace brevant::jobs
