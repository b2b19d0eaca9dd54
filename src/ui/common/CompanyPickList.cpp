#include "ui/common/CompanyPickList.h"

#include "data/CompanyContext.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/WindowPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::ui {

CompanyPickList::CompanyPickList(QString dataFolder, QString settingsFile, Setup setup, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), setup_(std::move(setup))
{
    model_ = new QueryListModel(setup_.columns, this);
    buildScreen();
    nameGrid(grid, setup_.listName);
    keepWindowPlacement(this, settingsFile, setup_.placementSection);
    // The rows are read again at each activation: the list shows what other workstations added
    // or removed meanwhile.
    lifeCycle_ = new ScreenLifeCycle(this, {.open =
                                                [this] {
                                                    connection_ = std::make_unique<engine::SqlDatabase>(
                                                        dataFolder_.toStdString());
                                                    listFromTheStart();
                                                },
                                            .close =
                                                [this] {
                                                    model_->clear();
                                                    connection_.reset();
                                                },
                                            .refresh = [this] { listFromTheStart(); }});
}

CompanyPickList::~CompanyPickList() = default;

void CompanyPickList::buildScreen()
{
    grid = newRecordGrid(model_, this);
    grid->horizontalHeader()->setStretchLastSection(true);
    paintListRows(grid, model_, setup_.rowColours);
    navigator = new GridNavigator(grid, this);
    selectButton = new QPushButton(setup_.selectCaption, this);
    exitButton = new QPushButton(setup_.exitCaption, this);
    for (auto* button : {selectButton, exitButton}) {
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
    }
    // Return picks the current row, when picking is allowed.
    selectButton->setDefault(true);
    connect(selectButton, &QPushButton::clicked, this, &CompanyPickList::SelectClick);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addStretch();
    bottom->addWidget(selectButton);
    bottom->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(460, 400);
}

void CompanyPickList::FormActivate() { lifeCycle_->activate(); }

void CompanyPickList::listFromTheStart()
{
    bSelected = false;
    CodeHolder.clear();
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    // An error here is the life cycle's: it says why and closes the list.
    model_->setResult(connection_->query(setup_.statement, parameters));
    if (model_->rowCount() > 0)
        grid->setCurrentIndex(model_->index(0, 0));
    setWindowTitle(setup_.caption(*connection_, iCoyCode));
}

void CompanyPickList::SelectClick()
{
    const int row = grid->currentIndex().row();
    // An empty list has nothing to hand back: it closes as "Exit" does.
    if (row < 0 || row >= model_->size()) {
        reject();
        return;
    }
    bSelected = true;
    CodeHolder = model_->text(row, setup_.codeColumn).trimmed();
    accept();
}

void CompanyPickList::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::ui
