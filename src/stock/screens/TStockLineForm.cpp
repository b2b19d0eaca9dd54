#include "stock/screens/TStockLineForm.h"

#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "stock/model/StockLineLists.h"
#include "stock/screens/StockListColumns.h"
#include "stock/screens/TStockControlForm.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/ColumnTitleSorting.h"
#include "ui/common/Prompts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>

namespace brevant::stock {

namespace {

const QString kCaption = QStringLiteral("View/Select Stock Lines for: ");

}  // namespace

TStockLineForm::TStockLineForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::PickList(std::move(dataFolder), std::move(settingsFile),
                   {.placementSection = {},  // the line picker keeps no placement
                    .listName = QStringLiteral("Stock lines"),
                    .helpPage = QStringLiteral("stock-line-picker.md"),
                    .columns = lineListColumns(),
                    .statement = lineListStatement(),
                    .codeOf = ui::storedCode(data::stkline::CNTRLCODE),
                    .caption =
                        [](engine::SqlDatabase& folder, int company) {
                            return kCaption + QString::fromStdString(data::companyName(folder, company));
                        },
                    // Listed once when opened; "New" lists again afterwards.
                    .listAtEachActivation = false,
                    .selectOnEmptyPicksNothing = true},
                   parent)
{
    setWindowTitle(kCaption);
    grid->setColumnWidth(0, 150);
    titleSorting_ = new ui::ColumnTitleSorting(grid, QString(), [this](int column, const QString& sortOrder) {
        setStatement(lineListStatement(lineList::Column(column), sortOrder));
        try {
            listRows();
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
        }
    });
    newButton = new QPushButton(QStringLiteral("New"), this);
    newButton->setAutoDefault(false);
    newButton->setMinimumHeight(32);
    connect(newButton, &QPushButton::clicked, this, &TStockLineForm::NewClick);
    buttonRow()->insertWidget(buttonRow()->indexOf(selectButton), newButton);
    ui::guardButtons({{newButton, core::GuardedAction::OpenStockLines}});
    resize(560, 420);
}

TStockLineForm::~TStockLineForm() = default;

QString TStockLineForm::sSortOrder() const { return titleSorting_->sortOrder(); }

void TStockLineForm::NewClick()
{
    childScreens().open<TStockControlForm>(
        new TStockControlForm(dataFolder(), settingsFile(), this), [this](TStockControlForm&) {
            // New lines appear, in the order the list had.
            try {
                if (isOpen())
                    listRows();
            } catch (const engine::EngineError& e) {
                ui::showError(this, e);
            }
        });
}

}  // namespace brevant::stock
