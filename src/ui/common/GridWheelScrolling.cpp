#include "ui/common/GridWheelScrolling.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWheelEvent>
#include <algorithm>

namespace brevant::ui {

namespace {

// One line of a data grid's scroll: the current row moves by one, the view follows.
void scrollOneLine(QAbstractItemView& grid, bool down)
{
    const QAbstractItemModel* model = grid.model();
    if (!model || model->rowCount(grid.rootIndex()) == 0)
        return;
    const QModelIndex current = grid.currentIndex();
    int row = current.isValid() ? current.row() + (down ? 1 : -1) : 0;
    row = std::clamp(row, 0, model->rowCount(grid.rootIndex()) - 1);
    const QModelIndex target = model->index(row, current.isValid() ? current.column() : 0, grid.rootIndex());
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (grid.selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    grid.selectionModel()->setCurrentIndex(target, flags);
    grid.scrollTo(target);
}

class WheelScroller : public QObject {
public:
    WheelScroller(QAbstractItemView* grid) : QObject(grid), grid_(grid) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        const bool down = static_cast<QWheelEvent*>(event)->angleDelta().y() <= 0;
        for (int line = 0; line < QApplication::wheelScrollLines(); ++line)
            scrollOneLine(*grid_, down);
        event->accept();
        return true;
    }

private:
    QAbstractItemView* grid_;
};

}  // namespace

// Wheel events over the rows reach the viewport; the title row keeps the default handling.
void scrollGridByWheel(QAbstractItemView* grid) { grid->viewport()->installEventFilter(new WheelScroller(grid)); }

}  // namespace brevant::ui
