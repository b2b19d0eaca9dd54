#include "ui/common/GridRowPainting.h"

#include "ui/common/ScreenColours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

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

namespace {

// Whether the cell is one line of text that drawPlainCell draws as the style would.
bool isPlainTextCell(const QStyleOptionViewItem& cell)
{
    using Feature = QStyleOptionViewItem::ViewItemFeature;
    if (cell.features & (Feature::HasCheckIndicator | Feature::HasDecoration | Feature::WrapText))
        return false;
    if (cell.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        return false;
    for (const QChar c : cell.text)
        if (c == QLatin1Char('\n') || c == QChar::LineSeparator)
            return false;
    return true;
}

// The text laid out on one line in `width`, placed by the alignment's horizontal part.
void layOutLine(QTextLayout& layout, const QTextOption& option, int width)
{
    // Kept after the layout, so that drawing it does not shape the text again.
    layout.setCacheEnabled(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

// The background as the style paints an item's, then the text inside the style's margins,
// elided as the style elides it and placed where the style places it.
void drawPlainCell(QPainter* painter, const QStyleOptionViewItem& cell, const QStyle* style)
{
    const QWidget* widget = cell.widget;
    painter->save();
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!cell.text.isEmpty()) {
        QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(cell.palette.color(group, QPalette::Text));
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(cell.direction);
        option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        QTextLayout layout(cell.text, cell.font);
        layOutLine(layout, option, textRect.width());
        if (layout.lineCount() > 0 && layout.lineAt(0).naturalTextWidth() > textRect.width()) {
            layout.setText(QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, textRect.width()));
            layOutLine(layout, option, textRect.width());
        }
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment & Qt::AlignVertical_Mask,
                                                 layout.boundingRect().size().toSize(), textRect);
        layout.draw(painter, QPointF(textRect.x(), placed.top()));
    }
    painter->restore();
}

}  // namespace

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
    if (isPlainTextCell(cell))
        drawPlainCell(painter, cell, style);
    else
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
