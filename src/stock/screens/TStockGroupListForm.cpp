#include "stock/screens/TStockGroupListForm.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "stock/screens/StockControlDoor.h"
#include "stock/model/StockLineLookup.h"
#include "stock/screens/StockLists.h"
#include "stock/screens/StockPickerParts.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/TableNavigator.h"
#include "ui/common/WindowPlacement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::stock {

TStockGroupListForm::TStockGroupListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("Select/View stock groups of :  "));
    groups_ = new ui::QueryListModel(groupListColumns(), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Groups of the stock line"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("stock-groups.md"));
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("StockGroupListForm"));
    ui::guardButtons({{newButton, core::GuardedAction::OpenStockLines}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { OpenTables(); }, .close = [this] { closeTables(); }});
}

TStockGroupListForm::~TStockGroupListForm() = default;

void TStockGroupListForm::buildScreen()
{
    lineBox = new QGroupBox(QStringLiteral(" Current Stock Line "), this);
    lineCodeField = new QLineEdit(lineBox);
    lineDescField = new QLineEdit(lineBox);
    for (QLineEdit* field : {lineCodeField, lineDescField})
        field->setReadOnly(true);
    lineNavigator = new ui::TableNavigator([this] { return LineCursor.get(); }, [this] { showCurrentLine(); }, lineBox);
    auto* fields = new QGridLayout(lineBox);
    fields->addWidget(ui::newCaption(QStringLiteral("Line Code : "), lineCodeField, lineBox), 0, 0);
    fields->addWidget(lineCodeField, 0, 1);
    fields->addWidget(lineNavigator, 0, 2, Qt::AlignRight);
    fields->addWidget(ui::newCaption(QStringLiteral("Description :"), lineDescField, lineBox), 1, 0);
    fields->addWidget(lineDescField, 1, 1, 1, 2);
    fields->setColumnStretch(1, 1);
    connect(lineCodeField, &QLineEdit::textChanged, this, [this] { lineCodeChanged(); });

    grid = newStockListGrid(groups_, this);
    groupNavigator = new ui::GridNavigator(grid, this);
    PickerButtons buttons;
    QHBoxLayout* bottom = newPickerButtonRow(this, groupNavigator, buttons);
    exitButton = buttons.exit;
    selectButton = buttons.select;
    newButton = buttons.create;
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(selectButton, &QPushButton::clicked, this, &TStockGroupListForm::SelectClick);
    connect(newButton, &QPushButton::clicked, this, &TStockGroupListForm::NewClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lineBox);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(560, 460);
}

void TStockGroupListForm::FormActivate() { lifeCycle_->activate(); }

void TStockGroupListForm::OpenTables()
{
    sCodeHolder.clear();
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    LineCursor = engine::Table::open(folder, data::stkline::kTable);
    data::linkToCompany(*LineCursor, iCoyCode);
    setWindowTitle(QStringLiteral("Select/View stock groups of :  ") +
                   QString::fromStdString(data::companyName(*connection_, iCoyCode)));
    lineNavigator->updateButtons();
    if (!sLineCode.isEmpty())
        setLineCode(sLineCode);
    else
        showCurrentLine();
}

void TStockGroupListForm::closeTables()
{
    groups_->clear();
    LineCursor.reset();
    connection_.reset();
}

void TStockGroupListForm::showCurrentLine()
{
    const bool onALine = LineCursor && !LineCursor->isEmpty() && !LineCursor->eof();
    setLineCode(onALine ? core::storedText(*LineCursor, data::stkline::CNTRLCODE) : QString());
}

void TStockGroupListForm::setLineCode(const QString& code)
{
    if (lineCodeField->text() == code)
        lineCodeChanged();  // shown afresh all the same
    else
        lineCodeField->setText(code);
}

void TStockGroupListForm::lineCodeChanged()
{
    if (!LineCursor)
        return;
    const QString code = lineCodeField->text();
    if (code.isEmpty()) {
        lineDescField->clear();
        listGroups({});
        return;
    }
    try {
        if (goToStockLine(*LineCursor, code)) {
            lineDescField->setText(core::storedText(*LineCursor, data::stkline::STKDESC));
            listGroups(code);
        } else {
            // No groups of another line under a code that is none.
            lineDescField->setText(kLineNotFound);
            listGroups({});
        }
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    lineNavigator->updateButtons();
}

void TStockGroupListForm::listGroups(const QString& lineCode)
{
    listedLine_ = lineCode;
    if (lineCode.isEmpty()) {
        groups_->clear();
        return;
    }
    groups_->setResult(connection_->query(groupsOfLineStatement(), groupsOfLineParameters(iCoyCode, lineCode)));
    if (groups_->size() > 0)
        grid->setCurrentIndex(groups_->index(0, 0));
}

void TStockGroupListForm::SelectClick()
{
    const int row = grid->currentIndex().row();
    sCodeHolder = row >= 0 ? groups_->text(row, data::stckgrp::STKGRP) : QString();
    accept();
}

void TStockGroupListForm::NewClick()
{
    openStockControl(childScreens_, this, dataFolder_, settingsFile_, [this] {
        // The groups are read again: the screen may have added or removed some.
        try {
            if (connection_)
                listGroups(listedLine_);
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
        }
        lineNavigator->updateButtons();
    });
}

void TStockGroupListForm::done(int result)
{
    if (lifeCycle_->mayClose())
        QDialog::done(result);
}

}  // namespace brevant::stock
