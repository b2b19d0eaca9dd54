#include "stock/screens/TStockLineForm.h"

#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "stock/screens/StockControlDoor.h"
#include "stock/screens/StockLists.h"
#include "stock/screens/StockPickerParts.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnTitleSorting.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ScreenLifeCycle.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::stock {

TStockLineForm::TStockLineForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("View/Select Stock Lines for: "));
    model_ = new ui::QueryListModel(lineListColumns(), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Stock lines"));
    ui::attachHelpTopic(this, QStringLiteral("stock-line-picker.md"));
    ui::guardButtons({{newButton, core::GuardedAction::OpenStockLines}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openList(); },
                                                .close =
                                                    [this] {
                                                        model_->clear();
                                                        connection_.reset();
                                                    }});
}

TStockLineForm::~TStockLineForm() = default;

void TStockLineForm::buildScreen()
{
    grid = newStockListGrid(model_, this);
    titleSorting_ = new ui::ColumnTitleSorting(grid, QString(), [this](int column, const QString& sortOrder) {
        statement_ = lineListStatement(lineList::Column(column), sortOrder);
        try {
            runList();
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
        }
    });
    navigator = new ui::GridNavigator(grid, this);

    PickerButtons buttons;
    QHBoxLayout* bottom = newPickerButtonRow(this, navigator, buttons);
    exitButton = buttons.exit;
    selectButton = buttons.select;
    newButton = buttons.create;
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(selectButton, &QPushButton::clicked, this, &TStockLineForm::SelectClick);
    connect(newButton, &QPushButton::clicked, this, &TStockLineForm::NewClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(560, 420);
}

QString TStockLineForm::sSortOrder() const { return titleSorting_->sortOrder(); }

void TStockLineForm::FormActivate() { lifeCycle_->activate(); }

void TStockLineForm::openList()
{
    sCodeHolder.clear();
    connection_ = std::make_unique<engine::SqlDatabase>(dataFolder_.toStdString());
    setWindowTitle(QStringLiteral("View/Select Stock Lines for: ") +
                   QString::fromStdString(data::companyName(*connection_, iCoyCode)));
    statement_ = lineListStatement();
    runList();
}

void TStockLineForm::runList()
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    model_->setResult(connection_->query(statement_, parameters));
    if (model_->size() > 0)
        grid->setCurrentIndex(model_->index(0, 0));
}

void TStockLineForm::SelectClick()
{
    const int row = grid->currentIndex().row();
    sCodeHolder = row >= 0 ? model_->text(row, data::stkline::CNTRLCODE) : QString();
    accept();
}

void TStockLineForm::NewClick()
{
    openStockControl(childScreens_, this, dataFolder_, settingsFile_, [this] {
        // New lines appear, in the order the list had.
        try {
            if (connection_)
                runList();
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
        }
    });
}

void TStockLineForm::done(int result)
{
    if (lifeCycle_->mayClose())
        QDialog::done(result);
}

}  // namespace brevant::stock
