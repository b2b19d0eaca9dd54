#include "ui/common/GridNavigator.h"

#include "ui/common/NavigatorButtons.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace brevant::ui {

GridNavigator::GridNavigator(QTableView* grid, QWidget* parent, std::function<void()> moved)
    : QWidget(parent), grid_(grid), moved_(std::move(moved))
{
    const NavigatorButtons buttons = addNavigatorButtons(this);
    firstButton = buttons.first;
    priorButton = buttons.prior;
    nextButton = buttons.next;
    lastButton = buttons.last;

    connect(firstButton, &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(priorButton, &QToolButton::clicked, this, [this] { moveTo(currentRow() - 1); });
    connect(nextButton, &QToolButton::clicked, this, [this] { moveTo(currentRow() + 1); });
    connect(lastButton, &QToolButton::clicked, this, [this] {
        // The last row of a list read as the grid scrolls is the last of the whole list.
        QAbstractItemModel* model = grid_->model();
        while (model->canFetchMore({}))
            model->fetchMore({});
        moveTo(model->rowCount() - 1);
    });

    QAbstractItemModel* model = grid_->model();
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &GridNavigator::updateButtons);
    connect(model, &QAbstractItemModel::modelReset, this, &GridNavigator::updateButtons);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GridNavigator::updateButtons);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GridNavigator::updateButtons);
    updateButtons();
}

int GridNavigator::currentRow() const
{
    const int row = grid_->currentIndex().row();
    return row < 0 ? 0 : row;
}

void GridNavigator::moveTo(int row)
{
    if (row >= grid_->model()->rowCount() && grid_->model()->canFetchMore({}))
        grid_->model()->fetchMore({});
    const int rows = grid_->model()->rowCount();
    if (rows > 0) {
        row = std::clamp(row, 0, rows - 1);
        const int column = std::max(grid_->currentIndex().column(), 0);
        grid_->setCurrentIndex(grid_->model()->index(row, column));
    }
    if (moved_)
        moved_();
}

void GridNavigator::updateButtons()
{
    const int rows = grid_->model()->rowCount();
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
    firstButton->setEnabled(rows > 0 && row > 0);
    priorButton->setEnabled(rows > 0 && row > 0);
    const bool more = grid_->model()->canFetchMore({});
    nextButton->setEnabled(rows > 0 && (row < rows - 1 || more));
    lastButton->setEnabled(rows > 0 && (row < rows - 1 || more));
}

}  // namespace brevant::ui
