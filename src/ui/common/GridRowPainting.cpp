#include "ui/common/GridRowPainting.h"

#include "ui/common/ScreenColours.h"

#include <QAbstractItemView>
#include <QApplication>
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
}

void paintGridRows(QAbstractItemView* grid, CellColourRule rule)
{
    grid->setItemDelegate(new GridRowPainter(std::move(rule), grid));
}

}  // namespace brevant::ui
