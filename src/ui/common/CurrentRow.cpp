#include "ui/common/CurrentRow.h"

#include <QAbstractItemView>
#include <algorithm>

namespace brevant::ui {

std::optional<int> currentRow(const QAbstractItemView* grid)
{
    const QAbstractItemModel* model = grid->model();
    const int rows = model ? model->rowCount() : 0;
    if (rows == 0)
        return std::nullopt;
    const int row = grid->currentIndex().row();
    return row >= 0 && row < rows ? row : 0;
}

void goToRow(QAbstractItemView* grid, int row)
{
    const QAbstractItemModel* model = grid->model();
    const int rows = model ? model->rowCount() : 0;
    if (rows == 0)
        return;
    row = std::clamp(row, 0, rows - 1);
    grid->setCurrentIndex(model->index(row, 0));
    grid->selectionModel()->select(model->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace brevant::ui
