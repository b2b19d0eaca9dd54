#include "ui/common/RecordGrid.h"

#include "ui/common/GridExport.h"
#include "ui/common/GridWheelScrolling.h"
#include "ui/common/QueryListModel.h"

#include <QHeaderView>
#include <QTableView>

namespace brevant::ui {

QTableView* newRecordGrid(QueryListModel* list, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setModel(list);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->setWordWrap(false);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    grid->setPalette(palette);
    scrollGridByWheel(grid);
    offerListExport(grid, list);
    return grid;
}

}  // namespace brevant::ui
