#include "services/screens/TPOSServiceForm.h"

#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/ServiceTables.h"
#include "services/model/ServiceEntry.h"
#include "services/model/ServiceList.h"
#include "services/screens/ServiceListColumns.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/ListedRecordOfRow.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/ShowResult.h"
#include "ui/common/WindowPlacement.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevant::services {

namespace {

constexpr int kCodeWidth = 30;          // SERVCODE
constexpr int kDescriptionWidth = 250;  // SERVDESCR
const QString kCaptionPrefix = QStringLiteral("Maintain booking reasons for : ");

}  // namespace

TPOSServiceForm::TPOSServiceForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    setWindowTitle(kCaptionPrefix);
    model_ = new ui::QueryListModel(serviceListColumns(QStringLiteral("Service code")), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Services"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("services.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("POSServiceForm"));
    ui::bindFunctionKeys(this, {{Qt::Key_F2, addButton},
                                {Qt::Key_F3, editButton},
                                {Qt::Key_F4, saveButton},
                                {Qt::Key_F5, cancelButton},
                                {Qt::Key_F6, deleteButton}});
    ui::guardButtons({{addButton, core::GuardedAction::OpenServices},
                      {editButton, core::GuardedAction::OpenServices},
                      {saveButton, core::GuardedAction::OpenServices},
                      {deleteButton, core::GuardedAction::OpenServices}});
    // Escape and the close box: an add or edit has to be saved or cancelled first (a beep).
    setSteps({.open = [this] { OpenTables(); },
              .close =
                  [this] {
                      model_->clear();
                      bTablesOpen = false;
                  },
              .refuseClose = [this]() -> std::optional<ui::ScreenLifeCycle::Refusal> {
                  if (mode.entering())
                      return ui::ScreenLifeCycle::Refusal();
                  return std::nullopt;
              }});
}

TPOSServiceForm::~TPOSServiceForm() = default;

void TPOSServiceForm::buildScreen()
{
    auto button = [this](const QString& caption, void (TPOSServiceForm::*slot)()) {
        auto* b = new QPushButton(caption, this);
        // Return in a field must not press a button.
        b->setAutoDefault(false);
        b->setMinimumHeight(32);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };

    grid = ui::newRecordGrid(model_, this);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(serviceList::Code, 160);
    ui::paintGridRows(grid, ui::moneyGreenCellColours);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (bTablesOpen)
            DisplayFields();
    });

    // A click on the navigator shows the row it lands on, even when it does not move.
    navigator = new ui::GridNavigator(grid, this, [this] { DisplayFields(); });
    firstButton = navigator->firstButton;
    priorButton = navigator->priorButton;
    nextButton = navigator->nextButton;
    lastButton = navigator->lastButton;

    editPanel = new QGroupBox(QStringLiteral("  Maintain services "), this);
    EdTableNo = new QLineEdit(editPanel);
    EdTableNo->setMaxLength(kCodeWidth);
    EdDescr = new QLineEdit(editPanel);
    EdDescr->setMaxLength(kDescriptionWidth);
    hasMenuBox = new QCheckBox(QStringLiteral("Has standard service set up."), editPanel);
    // Shown, never changed here: the menu screens keep it.
    hasMenuBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    hasMenuBox->setFocusPolicy(Qt::NoFocus);
    auto* fields = new QFormLayout(editPanel);
    fields->addRow(QStringLiteral("Code:"), EdTableNo);
    fields->addRow(QStringLiteral("Description :"), EdDescr);
    fields->addRow(hasMenuBox);
    ui::colourWhileFocused(EdTableNo);
    ui::colourWhileFocused(EdDescr);
    connect(EdTableNo, &QLineEdit::editingFinished, this, &TPOSServiceForm::CodeLeft);
    // A changed code has to pass the duplicate check again before it can be saved.
    connect(EdTableNo, &QLineEdit::textEdited, this, [this] {
        if (bAdding)
            saveButton->setEnabled(false);
    });

    backButton = button(QStringLiteral("Back"), &TPOSServiceForm::BackClick);
    addButton = button(QStringLiteral("Add F2"), &TPOSServiceForm::AddClick);
    editButton = button(QStringLiteral("Edit F3"), &TPOSServiceForm::EditClick);
    saveButton = button(QStringLiteral("Save F4"), &TPOSServiceForm::SaveItem);
    cancelButton = button(QStringLiteral("Cancel F5"), &TPOSServiceForm::CancelClick);
    deleteButton = button(QStringLiteral("Delete F6"), &TPOSServiceForm::DeleteClick);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {addButton, editButton, saveButton, cancelButton, deleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(new QLabel(QStringLiteral("F1 - help"), this));
    buttons->addWidget(backButton);

    auto* left = new QVBoxLayout;
    left->addWidget(grid, 1);
    left->addWidget(navigator, 0, Qt::AlignLeft);
    left->addWidget(editPanel);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(640, 480);
}

void TPOSServiceForm::OpenTables()
{
    mode.set(ui::EditMode::Mode::Browse);
    bTablesOpen = false;
    engine::Table& control = table(data::qmcntrl::kTable);
    control.setOrder(data::qmcntrl::COYCODE);
    setWindowTitle(kCaptionPrefix + QString::fromStdString(data::companyName(control, iCoyCode)));
    const engine::Table& services = table(data::vrservice::kTable);
    ui::limitToColumn(EdTableNo, services, data::vrservice::SERVCODE);
    ui::limitToColumn(EdDescr, services, data::vrservice::SERVDESCR);
    runList(0);
    bTablesOpen = true;
    ChangeControls();
    DisplayFields();
}

void TPOSServiceForm::runList(int row)
{
    model_->setResult(connection().query(posServicesStatement(), posServicesParameters(iCoyCode)));
    ui::goToRow(grid, row);
}

int TPOSServiceForm::currentRow() const { return ui::currentRow(grid).value_or(-1); }

std::optional<data::ListedRecord> TPOSServiceForm::listedRow(int row) const
{
    // The company and the code make the record the listed service.
    return row < 0 ? std::nullopt : ui::listedRecord(*model_, row, {data::vrservice::COYCODE, data::vrservice::SERVCODE});
}

ServiceEntry TPOSServiceForm::entry() const { return {EdTableNo->text(), EdDescr->text()}; }

QWidget* TPOSServiceForm::fieldOf(ServiceField field) const
{
    return field == ServiceField::Code ? static_cast<QWidget*>(EdTableNo) : EdDescr;
}

void TPOSServiceForm::DisplayFields()
{
    const int row = currentRow();
    if (row < 0) {
        InitFields();
        return;
    }
    EdTableNo->setText(model_->text(row, data::vrservice::SERVCODE));
    EdDescr->setText(model_->text(row, data::vrservice::SERVDESCR));
    const bool hasMenu = model_->value(row, data::vrservice::HASMENU).asInt() == 1;
    hasMenuBox->setChecked(hasMenu);
    hasMenuBox->setVisible(hasMenu);
}

void TPOSServiceForm::InitFields()
{
    EdTableNo->clear();
    EdDescr->clear();
    hasMenuBox->setChecked(false);
    hasMenuBox->setVisible(false);
}

void TPOSServiceForm::ChangeControls()
{
    editPanel->setVisible(!bBrowsing);
    editPanel->setEnabled(!bBrowsing);
    EdTableNo->setEnabled(bAdding);
    EdDescr->setEnabled(!bBrowsing);
    saveButton->setEnabled(bEditing);
    cancelButton->setEnabled(!bBrowsing);
    for (QWidget* control : std::initializer_list<QWidget*>{backButton, addButton, editButton, deleteButton, grid,
                                                            navigator})
        control->setEnabled(bBrowsing);
    if (bAdding)
        EdTableNo->setFocus();
    else if (bEditing)
        EdDescr->setFocus();
}

void TPOSServiceForm::AddClick()
{
    bTablesOpen = false;
    mode.set(ui::EditMode::Mode::Add);
    ChangeControls();
    InitFields();
}

void TPOSServiceForm::EditClick()
{
    bTablesOpen = false;
    mode.set(ui::EditMode::Mode::Edit);
    ChangeControls();
}

void TPOSServiceForm::CancelClick()
{
    mode.set(ui::EditMode::Mode::Browse);
    bTablesOpen = true;
    ChangeControls();
    DisplayFields();
}

void TPOSServiceForm::BackClick()
{
    if (bBrowsing)
        close();
}

void TPOSServiceForm::CodeLeft()
{
    // The code can be typed (and so left) only while adding.
    if (!bAdding)
        return;
    if (const auto refusal = checkNewServiceCode(connection(), iCoyCode, EdTableNo->text())) {
        saveButton->setEnabled(false);
        ui::showResult<ServiceField>(this, *refusal, [this](ServiceField f) { return fieldOf(f); });
        return;
    }
    saveButton->setEnabled(true);
    QPalette palette = EdTableNo->palette();
    palette.setColor(QPalette::Base, ui::windowColour());
    EdTableNo->setPalette(palette);
}

bool TPOSServiceForm::CheckDuplicate() { return !serviceCodeTaken(connection(), iCoyCode, EdTableNo->text()); }

void TPOSServiceForm::SaveItem()
{
    const ServiceWrite saved = bEditing ? changeService(folder(), iCoyCode, entry(), listedRow(currentRow()))
                                        : addService(folder(), iCoyCode, entry());
    if (!ui::showResult<ServiceField>(this, saved, [this](ServiceField f) { return fieldOf(f); }))
        return;
    mode.set(ui::EditMode::Mode::Browse);
    bTablesOpen = true;
    ChangeControls();
    try {
        runList(0);
        ui::goToRow(grid, model_->rowOfRecordNumber(*saved.record()));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayFields();
}

void TPOSServiceForm::DeleteClick()
{
    const int row = currentRow();
    if (row < 0)
        return;  // an empty list: nothing to delete, nothing said
    const auto listed = listedRow(row);
    if (!listed)
        return;
    if (!ui::showResult(this, deleteService(folder(), *listed, hasMenuBox->isChecked())))
        return;
    // The row that followed the deleted one becomes current, or the new last row.
    try {
        runList(row);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayFields();
}

}  // namespace brevant::services
