#pragma once

// How the cells of a grid are coloured. A rule gives each cell's background and text colour
// from the cell and whether its row is the selected one; the painter then draws the cell in
// the ordinary way with those colours. Lists with their own colour rules write a rule and fall
// back on one of the standard ones.

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;

namespace brevant::ui {

struct CellColours {
    QColor background;  // invalid: the grid's own colour
    QColor text;
    // Valid: a line of this colour around the row, for a row that keeps a colour of its own
    // when it is selected (each cell draws its part: top and bottom, the ends on the first and
    // the last column).
    QColor frame = {};
};

// The width of that line, in pixels.
inline constexpr int kRowFrameWidth = 3;

using CellColourRule = std::function<CellColours(const QModelIndex& cell, bool selected)>;

// The selected row blue with window-coloured text; other rows black text on the grid's colour.
CellColours standardCellColours(const QModelIndex& cell, bool selected);
// As the standard, other rows money green.
CellColours moneyGreenCellColours(const QModelIndex& cell, bool selected);
// As the standard, other rows sky blue when their number (counted from 1) is odd, the window
// colour when it is even.
CellColours skyBlueOddRowCellColours(const QModelIndex& cell, bool selected);

// A cell of one line of text, the common kind, is drawn as the style draws it, its background
// by the style and its text laid out once (the style lays the text out several times to place
// it); a cell with an icon, a check box, wrapped text or the focus is left to the style.
class GridRowPainter : public QStyledItemDelegate {
public:
    GridRowPainter(CellColourRule rule, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    const CellColourRule& rule() const { return rule_; }

private:
    CellColourRule rule_;
};

// Paints the rows of `grid` by `rule`.
void paintGridRows(QAbstractItemView* grid, CellColourRule rule = standardCellColours);

}  // namespace brevant::ui
