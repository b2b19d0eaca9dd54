#include "stock/screens/TStockGroupListForm.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "stock/model/StockLineEntry.h"
#include "stock/model/StockLineLists.h"
#include "stock/model/StockLineLookup.h"
#include "stock/screens/StockListColumns.h"
#include "stock/screens/TStockControlForm.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/Prompts.h"
#include "ui/common/TableNavigator.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::stock {

namespace {

const QString kCaption = QStringLiteral("Select/View stock groups of :  ");

}  // namespace

TStockGroupListForm::TStockGroupListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::PickList(std::move(dataFolder), std::move(settingsFile),
                   {.placementSection = QStringLiteral("StockGroupListForm"),
                    .listName = QStringLiteral("Groups of the stock line"),
                    .helpPage = QStringLiteral("stock-groups.md"),
                    .columns = groupListColumns(),
                    .statement = groupsOfLineStatement(),
                    .parameters = [this](int company) { return groupsOfLineParameters(company, listedLine_); },
                    .codeOf = ui::storedCode(data::stckgrp::STKGRP),
                    // Opened once; "New" lists the groups again afterwards.
                    .listAtEachActivation = false,
                    .selectOnEmptyPicksNothing = true,
                    .open = [this] { OpenTables(); },
                    .close =
                        [this] {
                            LineCursor = nullptr;
                            listedLine_.clear();
                        }},
                   parent)
{
    setWindowTitle(kCaption);
    grid->setColumnWidth(0, 150);
    qobject_cast<QVBoxLayout*>(layout())->insertWidget(0, buildLineBox());
    newButton = new QPushButton(QStringLiteral("New"), this);
    newButton->setAutoDefault(false);
    newButton->setMinimumHeight(32);
    connect(newButton, &QPushButton::clicked, this, &TStockGroupListForm::NewClick);
    buttonRow()->insertWidget(buttonRow()->indexOf(selectButton), newButton);
    ui::nameFieldsByTheirCaptions(this);
    ui::guardButtons({{newButton, core::GuardedAction::OpenStockLines}});
    resize(560, 460);
}

TStockGroupListForm::~TStockGroupListForm() = default;

QGroupBox* TStockGroupListForm::buildLineBox()
{
    lineBox = new QGroupBox(QStringLiteral(" Current Stock Line "), this);
    lineCodeField = new QLineEdit(lineBox);
    lineDescField = new QLineEdit(lineBox);
    for (QLineEdit* field : {lineCodeField, lineDescField})
        field->setReadOnly(true);
    lineNavigator = new ui::TableNavigator([this] { return LineCursor; }, [this] { showCurrentLine(); }, lineBox);
    auto* fields = new QGridLayout(lineBox);
    fields->addWidget(ui::newCaption(QStringLiteral("Line Code : "), lineCodeField, lineBox), 0, 0);
    fields->addWidget(lineCodeField, 0, 1);
    fields->addWidget(lineNavigator, 0, 2, Qt::AlignRight);
    fields->addWidget(ui::newCaption(QStringLiteral("Description :"), lineDescField, lineBox), 1, 0);
    fields->addWidget(lineDescField, 1, 1, 1, 2);
    fields->setColumnStretch(1, 1);
    connect(lineCodeField, &QLineEdit::textChanged, this, [this] { lineCodeChanged(); });
    return lineBox;
}

void TStockGroupListForm::OpenTables()
{
    clearRows();
    LineCursor = &table(data::stkline::kTable);
    data::linkToCompany(*LineCursor, iCoyCode);
    setWindowTitle(kCaption + QString::fromStdString(data::companyName(connection(), iCoyCode)));
    lineNavigator->updateButtons();
    if (!sLineCode.isEmpty())
        setLineCode(sLineCode);
    else
        showCurrentLine();
}

void TStockGroupListForm::showCurrentLine()
{
    const bool onALine = LineCursor && shownStockLine(*LineCursor);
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
    if (lineCode.isEmpty())
        clearRows();
    else
        listRows();
}

void TStockGroupListForm::NewClick()
{
    childScreens().open<TStockControlForm>(
        new TStockControlForm(dataFolder(), settingsFile(), this), [this](TStockControlForm&) {
            // The groups are read again: the screen may have added or removed some.
            try {
                if (isOpen())
                    listGroups(listedLine_);
            } catch (const engine::EngineError& e) {
                ui::showError(this, e);
            }
            lineNavigator->updateButtons();
        });
}

}  // namespace brevant::stock
