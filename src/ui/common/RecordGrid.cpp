#include "ui/common/RecordGrid.h"

#include "ui/common/GridWheelScrolling.h"

#include <QHeaderView>
#include <QTableView>

namespace brevant::ui {

QTableView* newRecordGrid(QAbstractItemModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->setWordWrap(false);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    grid->setPalette(palette);
    scrollGridByWheel(grid);
    return grid;
}

}  // namespace brevant::ui
