#include "ui/common/GridRowPainting.h"
#include "ui/common/ScreenColours.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

// Four rows of a name and an empty cell, the second row selected. The empty cell shows the
// background, the name shows the text colour.
struct PaintedGrid {
    explicit PaintedGrid(CellColourRule rule)
    {
        model.setColumnCount(2);
        for (int row = 0; row < 4; ++row)
            model.appendRow({new QStandardItem(QStringLiteral("WWWWWW")), new QStandardItem()});
        grid.setModel(&model);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.setShowGrid(false);
        grid.resize(400, 300);
        paintGridRows(&grid, std::move(rule));
        grid.show();
        grid.selectRow(1);
        image = grid.viewport()->grab().toImage();
    }

    QColor background(int row) const
    {
        const QRect cell = grid.visualRect(model.index(row, 1));
        return image.pixelColor(cell.center());
    }

    // Whether some pixel of the name cell is drawn in (nearly) `colour`.
    bool textDrawnIn(int row, const QColor& colour) const
    {
        const QRect cell = grid.visualRect(model.index(row, 0));
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                        std::abs(pixel.blue() - colour.blue()) <
                    60)
                    return true;
            }
        return false;
    }

    QStandardItemModel model;
    QTableView grid;
    QImage image;
};

TEST(GridRowPainting, StandardRulesColourTheSelectedRowAndTheOthers)
{
    const QColor own = QTableView().palette().color(QPalette::Base);
    struct Case {
        const char* name;
        CellColourRule rule;
        std::vector<QColor> backgrounds;  // rows 1 to 4; the second is selected
    };
    const Case cases[] = {
        {"standard", standardCellColours, {own, kBlue, own, own}},
        {"money green", moneyGreenCellColours, {kMoneyGreen, kBlue, kMoneyGreen, kMoneyGreen}},
        {"sky blue odd rows", skyBlueOddRowCellColours, {kSkyBlue, kBlue, kSkyBlue, windowColour()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintedGrid painted(c.rule);
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(painted.background(row), c.backgrounds[row]);
            const bool selected = row == 1;
            EXPECT_EQ(painted.textDrawnIn(row, Qt::black), !selected);
            if (selected) {
                EXPECT_TRUE(painted.textDrawnIn(row, windowColour()));
            }
        }
    }
}

TEST(GridRowPainting, AListRuleColoursSingleCellsAndFallsBackOnTheStandard)
{
    // A rule of its own: one column of the third row red with white text.
    PaintedGrid painted([](const QModelIndex& cell, bool selected) {
        if (cell.row() == 2 && cell.column() == 0)
            return CellColours{Qt::red, Qt::white};
        return moneyGreenCellColours(cell, selected);
    });
    EXPECT_TRUE(painted.textDrawnIn(2, Qt::white));
    EXPECT_FALSE(painted.textDrawnIn(2, Qt::black));
    const QRect name = painted.grid.visualRect(painted.model.index(2, 0));
    EXPECT_EQ(painted.image.pixelColor(name.right() - 2, name.center().y()), QColor(Qt::red));
    EXPECT_EQ(painted.background(2), kMoneyGreen);
    EXPECT_EQ(painted.background(1), kBlue);
}

TEST(GridRowPainting, AFramedRowKeepsItsColourInsideALineAroundIt)
{
    // The selected row keeps its lime and gets a black line around it; the others have none.
    const QColor lime(0, 255, 0);
    PaintedGrid painted([&](const QModelIndex&, bool selected) {
        return CellColours{lime, Qt::black, selected ? QColor(Qt::black) : QColor()};
    });
    const QRect name = painted.grid.visualRect(painted.model.index(1, 0));
    const QRect empty = painted.grid.visualRect(painted.model.index(1, 1));
    const QColor black(Qt::black);
    for (int edge = 0; edge < kRowFrameWidth; ++edge) {
        SCOPED_TRACE(edge);
        for (const QRect& cell : {name, empty}) {
            EXPECT_EQ(painted.image.pixelColor(cell.center().x(), cell.top() + edge), black) << "top";
            EXPECT_EQ(painted.image.pixelColor(cell.center().x(), cell.bottom() - edge), black) << "bottom";
        }
        EXPECT_EQ(painted.image.pixelColor(name.left() + edge, name.center().y()), black) << "the row's start";
        EXPECT_EQ(painted.image.pixelColor(empty.right() - edge, empty.center().y()), black) << "the row's end";
    }
    EXPECT_EQ(painted.image.pixelColor(name.left() + kRowFrameWidth, name.top() + kRowFrameWidth), lime) << "inside";
    EXPECT_EQ(painted.image.pixelColor(empty.left() + 1, empty.center().y()), lime) << "no line between the cells";
    EXPECT_EQ(painted.background(1), lime);
    const QRect other = painted.grid.visualRect(painted.model.index(2, 1));
    EXPECT_EQ(painted.image.pixelColor(other.center().x(), other.top()), lime) << "another row has no line";
}

// The style's own drawing of a cell in the rule's colours: what the painter drew for every cell
// before it drew a cell of one line of text itself.
class StyleDrawnCells : public QStyledItemDelegate {
public:
    explicit StyleDrawnCells(CellColourRule rule) : rule_(std::move(rule)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const CellColours colours = rule_(index, cell.state & QStyle::State_Selected);
        cell.state &= ~QStyle::State_Selected;
        if (colours.background.isValid())
            cell.backgroundBrush = colours.background;
        cell.palette.setColor(QPalette::Text, colours.text);
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
    }

private:
    CellColourRule rule_;
};

TEST(GridRowPainting, TextCellsLookAsTheStyleDrawsThemWhateverTheAlignmentLengthOrLetters)
{
    // Short and long texts (elided at the end), left, right and centred, letters beyond ASCII,
    // an empty cell, on the rows' own colours; the current cell has the focus.
    QStandardItemModel model;
    model.setColumnCount(4);
    const std::vector<QString> texts = {QStringLiteral("Wei Chen"), QStringLiteral("09:30:00"),
                                        QStringLiteral("Zoë Müller-Łukasiewicz, colour and cut, two visits"), QString(),
                                        QStringLiteral("Ångström"), QStringLiteral("1234567890123")};
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                        Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop};
    for (int row = 0; row < 6; ++row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < 4; ++column) {
            auto* item = new QStandardItem(texts[size_t((row + column) % 6)]);
            item->setData(QVariant::fromValue(alignments[column]), Qt::TextAlignmentRole);
            items.push_back(item);
        }
        model.appendRow(items);
    }
    const auto grab = [&](QAbstractItemDelegate* delegate) {
        QTableView grid;
        grid.setModel(&model);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.setWordWrap(false);
        for (int column = 0; column < 4; ++column)
            grid.setColumnWidth(column, 90 + 10 * column);
        grid.resize(500, 300);
        grid.setItemDelegate(delegate);
        grid.show();
        grid.setCurrentIndex(model.index(2, 1));
        return grid.viewport()->grab().toImage();
    };
    GridRowPainter painter(skyBlueOddRowCellColours, nullptr);
    StyleDrawnCells style(skyBlueOddRowCellColours);
    const QImage drawn = grab(&painter);
    const QImage expected = grab(&style);
    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "pixels drawn otherwise than by the style";
}

}  // namespace
}  // namespace brevant::ui
