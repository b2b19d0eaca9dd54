#include "ui/common/GridRowPainting.h"

#include "ui/common/ScreenColours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace brevant::ui {

CellColours standardCellColours(const QModelIndex&, bool selected)
{
    if (selected)
        return {kBlue, windowColour()};
    return {QColor(), Qt::black};
}

CellColours moneyGreenCellColours(const QModelIndex& cell, bool selected)
{
    if (selected)
        return standardCellColours(cell, selected);
    return {kMoneyGreen, Qt::black};
}

CellColours skyBlueOddRowCellColours(const QModelIndex& cell, bool selected)
{
    if (selected)
        return standardCellColours(cell, selected);
    const bool odd = (cell.row() + 1) % 2 == 1;
    return {odd ? kSkyBlue : windowColour(), Qt::black};
}

GridRowPainter::GridRowPainter(CellColourRule rule, QObject* parent)
    : QStyledItemDelegate(parent), rule_(std::move(rule))
{
}

void GridRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const CellColours colours = rule_(index, cell.state & QStyle::State_Selected);
    // The rule's colours replace the style's highlight of the selected row.
    cell.state &= ~QStyle::State_Selected;
    if (colours.background.isValid())
        cell.backgroundBrush = colours.background;
    cell.palette.setColor(QPalette::Text, colours.text);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (!colours.frame.isValid())
        return;
    const QRect r = option.rect;
    painter->fillRect(QRect(r.left(), r.top(), r.width(), kRowFrameWidth), colours.frame);
    painter->fillRect(QRect(r.left(), r.bottom() - kRowFrameWidth + 1, r.width(), kRowFrameWidth), colours.frame);
    if (index.column() == 0)
        painter->fillRect(QRect(r.left(), r.top(), kRowFrameWidth, r.height()), colours.frame);
    if (index.column() == index.model()->columnCount() - 1)
        painter->fillRect(QRect(r.right() - kRowFrameWidth + 1, r.top(), kRowFrameWidth, r.height()), colours.frame);
}

void paintGridRows(QAbstractItemView* grid, CellColourRule rule)
{
    grid->setItemDelegate(new GridRowPainter(std::move(rule), grid));
}

}  // namespace brevant::ui
