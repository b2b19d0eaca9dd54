// The stock line maintenance screen: its controls and what each mode enables. Lines are shown
// and saved in TStockControlFormLines.cpp, groups in TStockControlFormGroups.cpp.

#include "stock/screens/TStockControlForm.h"

#include "core/Clock.h"
#include "stock/screens/StockListColumns.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/LongDatePicker.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/TableNavigator.h"
#include "ui/common/WindowPlacement.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::stock {

namespace {

const QString kAddingGroup = QStringLiteral("Adding new group.");
const QString kEditingGroup = QStringLiteral("Editing group.");

QPushButton* newButtonOn(QWidget* parent, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    // Return in a field must not press a button.
    button->setAutoDefault(false);
    button->setMinimumHeight(30);
    return button;
}

}  // namespace

TStockControlForm::TStockControlForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent,
                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Stock line maintenance for :  "));
    groups_ = new ui::QueryListModel(groupListColumns(), this);
    buildScreen();
    connectControls();
    ui::nameGrid(grid, QStringLiteral("Groups of the stock line"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("stock-lines.md"));
    ui::colourEntryFieldsWhileFocused(this);
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("StockControlForm"));
    // Left only through "Exit", which browsing alone enables.
    ui::guardButtons({{newButton, core::GuardedAction::OpenStockLines},
                      {editButton, core::GuardedAction::OpenStockLines},
                      {saveButton, core::GuardedAction::OpenStockLines},
                      {deleteButton, core::GuardedAction::OpenStockLines},
                      {newGroupButton, core::GuardedAction::OpenStockLines},
                      {editGroupButton, core::GuardedAction::OpenStockLines},
                      {saveGroupButton, core::GuardedAction::OpenStockLines},
                      {deleteGroupButton, core::GuardedAction::OpenStockLines}});
    setSteps({.open = [this] { OpenTables(); },
              .close =
                  [this] {
                      bTablesOpen = false;
                      groups_->clear();
                      LineCursor = nullptr;
                  },
              .refuseClose = ui::ScreenLifeCycle::silentWhileEntering(mode),
              .notOpened = kMaintenanceNotOpened});
}

TStockControlForm::~TStockControlForm() = default;

void TStockControlForm::buildScreen()
{
    ui::setBackgroundColour(this, ui::kWheat);
    exitButton = newButtonOn(this, QStringLiteral("Exit"));
    newButton = newButtonOn(this, QStringLiteral("New"));
    editButton = newButtonOn(this, QStringLiteral("Edit"));
    cancelButton = newButtonOn(this, QStringLiteral("Cancel"));
    saveButton = newButtonOn(this, QStringLiteral("Save"));
    deleteButton = newButtonOn(this, QStringLiteral("Delete"));
    newGroupButton = newButtonOn(this, QStringLiteral("New group"));
    editGroupButton = newButtonOn(this, QStringLiteral("Edit group"));
    deleteGroupButton = newButtonOn(this, QStringLiteral("Delete group"));

    auto* lineButtons = new QHBoxLayout;
    for (QPushButton* b : {newButton, editButton, cancelButton, saveButton, deleteButton})
        lineButtons->addWidget(b);
    lineButtons->addStretch();
    lineButtons->addWidget(exitButton);
    auto* groupButtons = new QHBoxLayout;
    for (QPushButton* b : {newGroupButton, editGroupButton, deleteGroupButton})
        groupButtons->addWidget(b);
    groupButtons->addStretch();

    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(buildGroupBox(), 1);
    groupRow->addWidget(buildGroupPanel());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildLineBox());
    layout->addLayout(lineButtons);
    layout->addLayout(groupRow, 1);
    layout->addLayout(groupButtons);
    resize(900, 560);
}

QWidget* TStockControlForm::buildLineBox()
{
    lineBox = new QGroupBox(QStringLiteral(" Current Stock Line Configuration "), this);
    LineEdit = new QLineEdit(lineBox);
    DescEdit = new QLineEdit(lineBox);
    lineNavigator = new ui::TableNavigator([this] { return LineCursor; }, [this] { DisplayControl(); }, this);
    auto* fields = new QGridLayout(lineBox);
    fields->addWidget(ui::newCaption(QStringLiteral("Line Code : "), LineEdit, lineBox), 0, 0);
    fields->addWidget(LineEdit, 0, 1);
    fields->addWidget(ui::newCaption(QStringLiteral("Description :"), DescEdit, lineBox), 1, 0);
    fields->addWidget(DescEdit, 1, 1, 1, 2);
    fields->setColumnStretch(2, 1);
    // The navigator works while the line box is disabled: it sits beside the box, not in it.
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lineBox, 1);
    row->addWidget(lineNavigator, 0, Qt::AlignBottom);
    return box;
}

QWidget* TStockControlForm::buildGroupBox()
{
    groupBox = new QWidget(this);
    grid = ui::newRecordGrid(groups_, groupBox);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 150);
    ui::paintListRows(grid, groups_);
    groupNavigator = new ui::GridNavigator(grid, groupBox, [this] { DisplayDetails(); });
    auto* layout = new QVBoxLayout(groupBox);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid, 1);
    layout->addWidget(groupNavigator, 0, Qt::AlignLeft);
    return groupBox;
}

QGroupBox* TStockControlForm::buildGroupPanel()
{
    groupPanel = new QGroupBox(kAddingGroup, this);
    GroupEdit = new QLineEdit(groupPanel);
    GroupDescEdit = new QLineEdit(groupPanel);
    saleBox = new QCheckBox(QStringLiteral(" Sale on"), groupPanel);
    PercentEdit = new QLineEdit(groupPanel);
    PercentEdit->setMaximumWidth(90);
    saleStart = ui::newLongDatePicker(groupPanel);
    saleEnd = ui::newLongDatePicker(groupPanel);
    percentCaption = ui::newCaption(QStringLiteral("Percent :"), PercentEdit, groupPanel);
    startCaption = ui::newCaption(QStringLiteral("Sale between :"), saleStart, groupPanel);
    endCaption = ui::newCaption(QStringLiteral("and :"), saleEnd, groupPanel);
    salesTaxBox = new QCheckBox(QStringLiteral("Sales tax enabled"), groupPanel);
    saveGroupButton = newButtonOn(groupPanel, QStringLiteral("Save group"));
    cancelGroupButton = newButtonOn(groupPanel, QStringLiteral("Cancel"));

    auto* fields = new QGridLayout(groupPanel);
    fields->addWidget(ui::newCaption(QStringLiteral("Code :"), GroupEdit, groupPanel), 0, 0);
    fields->addWidget(GroupEdit, 0, 1);
    fields->addWidget(ui::newCaption(QStringLiteral("Description :"), GroupDescEdit, groupPanel), 1, 0);
    fields->addWidget(GroupDescEdit, 1, 1);
    fields->addWidget(saleBox, 2, 0, 1, 2);
    fields->addWidget(percentCaption, 3, 0);
    fields->addWidget(PercentEdit, 3, 1, Qt::AlignLeft);
    fields->addWidget(startCaption, 4, 0);
    fields->addWidget(saleStart, 4, 1);
    fields->addWidget(endCaption, 5, 0);
    fields->addWidget(saleEnd, 5, 1);
    fields->addWidget(salesTaxBox, 6, 0, 1, 2);
    fields->setRowStretch(7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveGroupButton);
    buttons->addWidget(cancelGroupButton);
    fields->addLayout(buttons, 8, 0, 1, 2);
    groupPanel->setMinimumWidth(380);
    return groupPanel;
}

void TStockControlForm::connectControls()
{
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(newButton, &QPushButton::clicked, this, &TStockControlForm::NewClick);
    connect(editButton, &QPushButton::clicked, this, &TStockControlForm::EditClick);
    connect(cancelButton, &QPushButton::clicked, this, &TStockControlForm::CancelClick);
    connect(saveButton, &QPushButton::clicked, this, &TStockControlForm::SaveClick);
    connect(deleteButton, &QPushButton::clicked, this, &TStockControlForm::DeleteClick);
    connect(newGroupButton, &QPushButton::clicked, this, &TStockControlForm::NewGroupClick);
    connect(editGroupButton, &QPushButton::clicked, this, &TStockControlForm::EditGroupClick);
    connect(deleteGroupButton, &QPushButton::clicked, this, &TStockControlForm::DeleteGroupClick);
    connect(saveGroupButton, &QPushButton::clicked, this, &TStockControlForm::SaveGroup);
    connect(cancelGroupButton, &QPushButton::clicked, this, &TStockControlForm::CancelGroupClick);
    // Only the user's tick proposes sale dates; showing a stored group keeps its own.
    connect(saleBox, &QCheckBox::clicked, this, &TStockControlForm::saleBoxClicked);
    connect(saleBox, &QCheckBox::toggled, this, &TStockControlForm::SetSaleFields);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (bTablesOpen && bBrowsing)
            DisplayDetails();
    });
}

void TStockControlForm::setMode(ui::EditMode::Mode newMode, bool line, bool group)
{
    mode.set(newMode);
    bHdrActive = line;
    bDetailActive = group;
    SetHeaderEdits();
    SetDetailEdits();
    SetHdrControls();
    SetDetailControls();
}

void TStockControlForm::SetHeaderEdits()
{
    lineBox->setEnabled(bHdrActive);
    LineEdit->setEnabled(bHdrActive && bAdding);
    // A new line has no groups to show yet.
    groupBox->setVisible(!(bHdrActive && bAdding));
    if (bHdrActive && bAdding)
        LineEdit->setFocus();
    else if (bHdrActive)
        DescEdit->setFocus();
}

void TStockControlForm::SetDetailEdits()
{
    groupPanel->setVisible(bDetailActive);
    groupPanel->setTitle(bAdding ? kAddingGroup : kEditingGroup);
    GroupEdit->setEnabled(bDetailActive && bAdding);
    SetSaleFields();
    if (bDetailActive && bAdding)
        GroupEdit->setFocus();
    else if (bDetailActive)
        GroupDescEdit->setFocus();
}

void TStockControlForm::SetHdrControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{exitButton, newButton, editButton, deleteButton,
                                                            newGroupButton, editGroupButton, deleteGroupButton,
                                                            lineNavigator})
        control->setEnabled(bBrowsing);
    cancelButton->setEnabled(bHdrActive);
    saveButton->setEnabled(bHdrActive);
}

void TStockControlForm::SetDetailControls()
{
    saveGroupButton->setEnabled(bDetailActive);
    cancelGroupButton->setEnabled(bDetailActive);
    grid->setEnabled(bBrowsing);
    groupNavigator->setEnabled(bBrowsing);
}

void TStockControlForm::SetSaleFields()
{
    const bool onSale = saleBox->isChecked();
    for (QWidget* field : std::initializer_list<QWidget*>{percentCaption, PercentEdit, startCaption, saleStart,
                                                          endCaption, saleEnd})
        field->setVisible(onSale);
}

void TStockControlForm::saleBoxClicked()
{
    if (!saleBox->isChecked())
        return;
    StockGroupEntry entry = groupOfPanel();
    proposeSale(entry, core::today());
    saleStart->setDate(entry.saleStart);
    saleEnd->setDate(entry.saleEnd);
}

}  // namespace brevant::stock
