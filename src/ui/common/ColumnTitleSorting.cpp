#include "ui/common/ColumnTitleSorting.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace brevant::ui {

namespace {

// A title row that draws one title in bold type, whatever the list's model says about fonts,
// so that the bold title survives the re-run of the query.
class BoldTitleHeader : public QHeaderView {
public:
    explicit BoldTitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    int boldColumn = -1;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();
        QFont font = this->font();
        font.setBold(logicalIndex == boldColumn);
        painter->setFont(font);
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
    }
};

// Puts a bold-capable title row in place of the grid's own, with the same settings.
BoldTitleHeader* replaceTitleRow(QTableView* grid)
{
    QHeaderView* old = grid->horizontalHeader();
    auto* header = new BoldTitleHeader(grid);
    header->setDefaultAlignment(old->defaultAlignment());
    header->setStretchLastSection(old->stretchLastSection());
    header->setHighlightSections(old->highlightSections());
    header->setMinimumSectionSize(old->minimumSectionSize());
    header->setDefaultSectionSize(old->defaultSectionSize());
    header->setVisible(!old->isHidden());
    QList<int> sizes;
    for (int column = 0; column < old->count(); ++column)
        sizes.append(old->sectionSize(column));
    grid->setHorizontalHeader(header);
    for (int column = 0; column < sizes.size() && column < header->count(); ++column)
        header->resizeSection(column, sizes[column]);
    header->setSectionsClickable(true);
    return header;
}

}  // namespace

QString switchedSortOrder(const QString& sortOrder)
{
    return sortOrder == QStringLiteral("DESC") ? QStringLiteral("ASC") : QStringLiteral("DESC");
}

ColumnTitleSorting::ColumnTitleSorting(QTableView* grid, QString startingSortOrder, RunQuery runQuery,
                                       QSet<int> sortable)
    : QObject(grid), grid_(grid), sortOrder_(std::move(startingSortOrder)), runQuery_(std::move(runQuery)),
      sortable_(std::move(sortable))
{
    QHeaderView* header = replaceTitleRow(grid);
    // The titles are buttons: a hand over them, and no title lit with the current cell.
    header->setHighlightSections(false);
    header->setCursor(Qt::PointingHandCursor);
    header->viewport()->setCursor(Qt::PointingHandCursor);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { titleClicked(column); });
}

int ColumnTitleSorting::boldColumn() const
{
    return static_cast<BoldTitleHeader*>(grid_->horizontalHeader())->boldColumn;
}

void ColumnTitleSorting::titleClicked(int column)
{
    const bool sorts = sortable_.isEmpty() || sortable_.contains(column);
    auto* header = static_cast<BoldTitleHeader*>(grid_->horizontalHeader());
    header->boldColumn = sorts ? column : -1;
    header->viewport()->update();
    sortOrder_ = switchedSortOrder(sortOrder_);
    if (sorts)
        runQuery_(column, sortOrder_);
}

}  // namespace brevant::ui
