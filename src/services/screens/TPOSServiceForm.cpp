#include "services/screens/TPOSServiceForm.h"

#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/ServiceTables.h"
#include "engine/EngineError.h"
#include "services/screens/ServiceListColumns.h"
#include "ui/common/DetachedOnDestruction.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ScreenColours.h"
#include "core/TextValue.h"
#include "ui/common/WindowPlacement.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevant::services {

namespace {

constexpr int kHelpContext = 80;
constexpr int kCodeWidth = 30;          // SERVCODE
constexpr int kDescriptionWidth = 250;  // SERVDESCR
const char* const kServiceType = "POS";
const QString kCaptionPrefix = QStringLiteral("Maintain booking reasons for : ");

const char* const kListQuery = "SELECT *, _RECNO FROM VRSERVICE\n"
                               "WHERE COYCODE =:iCoyCode\n"
                               "AND SERVTYPE =:sServType";

}  // namespace

TPOSServiceForm::TPOSServiceForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(kCaptionPrefix);
    model_ = new ui::QueryListModel(serviceListColumns(QStringLiteral("Service code")), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Services"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, kHelpContext);
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("POSServiceForm"));
    ui::bindFunctionKeys(this, {{Qt::Key_F2, addButton},
                                {Qt::Key_F3, editButton},
                                {Qt::Key_F4, saveButton},
                                {Qt::Key_F5, cancelButton},
                                {Qt::Key_F6, deleteButton}});
    // Escape and the close box: an add or edit has to be saved or cancelled first.
    ui::guardButtons({{addButton, core::GuardedAction::OpenServices},
                      {editButton, core::GuardedAction::OpenServices},
                      {saveButton, core::GuardedAction::OpenServices},
                      {deleteButton, core::GuardedAction::OpenServices}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndShowTheList(); },
                                                .close =
                                                    [this] {
                                                        closeTables();
                                                        bTablesOpen = false;
                                                    },
                                                .refuseClose = [this]() -> std::optional<QString> {
                                                    if (mode.entering())
                                                        return QString();
                                                    return std::nullopt;
                                                }});
}

TPOSServiceForm::~TPOSServiceForm() { ui::detachFromItsParts(this); }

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

void TPOSServiceForm::FormActivate() { lifeCycle_->openOnce(); }

void TPOSServiceForm::openAndShowTheList()
{
    mode.set(ui::EditMode::Mode::Browse);
    bTablesOpen = false;
    OpenTables();
    ChangeControls();
    DisplayFields();
}


void TPOSServiceForm::OpenTables()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    CntrlTable = engine::Table::open(folder, data::qmcntrl::kTable);
    CntrlTable->setOrder(data::qmcntrl::COYCODE);
    setWindowTitle(kCaptionPrefix + QString::fromStdString(data::companyName(*CntrlTable, iCoyCode)));
    ServiceTable = engine::Table::open(folder, data::vrservice::kTable);
    ui::limitToColumn(EdTableNo, *ServiceTable, data::vrservice::SERVCODE);
    ui::limitToColumn(EdDescr, *ServiceTable, data::vrservice::SERVDESCR);
    runList(0);
    bTablesOpen = true;
}

void TPOSServiceForm::closeTables()
{
    model_->clear();
    ServiceTable.reset();
    CntrlTable.reset();
    connection_.reset();
}

void TPOSServiceForm::runList(int row)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServType", engine::Value(kServiceType));
    model_->setResult(connection_->query(kListQuery, parameters));
    selectRow(std::min(row, model_->size() - 1));
}

int TPOSServiceForm::currentRow() const
{
    if (model_->size() == 0)
        return -1;
    const int row = grid->currentIndex().row();
    return row >= 0 && row < model_->size() ? row : 0;
}

void TPOSServiceForm::selectRow(int row)
{
    if (row < 0)
        return;
    grid->setCurrentIndex(model_->index(row, 0));
    grid->selectRow(row);
}

QString TPOSServiceForm::typedCode() const { return core::withoutTrailingBlanks(EdTableNo->text()); }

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
    if (typedCode().isEmpty()) {
        saveButton->setEnabled(false);
        return;
    }
    if (CheckDuplicate()) {
        saveButton->setEnabled(true);
        QPalette palette = EdTableNo->palette();
        palette.setColor(QPalette::Base, ui::windowColour());
        EdTableNo->setPalette(palette);
        return;
    }
    ui::refuse(this, QStringLiteral("Duplicated reason code.  Please enter a unique code."));
    saveButton->setEnabled(false);
    EdTableNo->setFocus();
}

bool TPOSServiceForm::CheckDuplicate()
{
    // The list holds exactly the company's "POS" services; codes match whole and by case.
    const QString code = typedCode();
    for (int row = 0; row < model_->size(); ++row)
        if (model_->text(row, data::vrservice::SERVCODE) == code)
            return false;
    return true;
}

void TPOSServiceForm::SaveItem()
{
    if (typedCode().isEmpty()) {
        ui::refuse(this, QStringLiteral("Please include a reason code."));
        if (EdTableNo->isEnabled())
            EdTableNo->setFocus();
        return;
    }
    if (core::withoutTrailingBlanks(EdDescr->text()).isEmpty()) {
        ui::refuse(this, QStringLiteral("Please include a description for the reason."));
        EdDescr->setFocus();
        return;
    }
    if (!SaveFields()) {
        ui::refuse(this, QStringLiteral("Something went wrong. The record was not saved."));
        return;
    }
    const uint32_t saved = ServiceTable->recno();
    mode.set(ui::EditMode::Mode::Browse);
    bTablesOpen = true;
    ChangeControls();
    try {
        runList(0);
        selectRow(model_->rowOfRecordNumber(saved));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayFields();
}

bool TPOSServiceForm::goToRecord(int row)
{
    const auto recno = model_->recordNumber(row);
    if (!recno || !ServiceTable->go(*recno) || ServiceTable->isDeleted())
        return false;
    // Another program may have changed the record since the list was run.
    return ServiceTable->value(data::vrservice::COYCODE).asInt() == iCoyCode &&
           core::storedText(*ServiceTable, data::vrservice::SERVCODE) ==
               model_->text(row, data::vrservice::SERVCODE);
}

bool TPOSServiceForm::SaveFields()
{
    using namespace data::vrservice;
    try {
        if (bEditing) {
            if (!goToRecord(currentRow()))
                return false;
            ServiceTable->edit();
        } else {
            ServiceTable->insert();
        }
        ServiceTable->postChange([&] {
            ServiceTable->setValue(COYCODE, engine::Value(iCoyCode));
            ServiceTable->setValue(SERVCODE, core::textValue(typedCode()));
            ServiceTable->setValue(SERVDESCR, core::textValue(EdDescr->text()));
            ServiceTable->setValue(SERVTYPE, engine::Value(kServiceType));
        });
        return true;
    } catch (const engine::EngineError&) {
        return false;
    }
}

void TPOSServiceForm::DeleteClick()
{
    if (hasMenuBox->isChecked()) {
        ui::refuse(this, QStringLiteral("Can only edit here. Select 'Standard service' on bookings form to delete."));
        return;
    }
    if (!RemoveTable())
        ui::refuse(this, QStringLiteral("Deletion did not succeed.  Is someone else accessing this table?"));
}

bool TPOSServiceForm::RemoveTable()
{
    const int row = currentRow();
    if (row < 0)
        return true;
    try {
        if (!goToRecord(row))
            return false;
        ServiceTable->remove();
    } catch (const engine::EngineError&) {
        return false;
    }
    // The row that followed the deleted one becomes current, or the new last row.
    try {
        runList(row);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayFields();
    return true;
}

void TPOSServiceForm::done(int result)
{
    if (lifeCycle_->mayClose())
        QDialog::done(result);
}

}  // namespace brevant::services
