#pragma once

// Sorting a list by a click on a column title. The click sets every title to regular type and
// the clicked title bold, switches the list's sort direction ("DESC" becomes "ASC", anything
// else "DESC") and re-runs the list's query ordered by that column in that direction. A click on
// a title that does not sort still switches the direction, for the next sort, but runs nothing
// and leaves no title bold. The mouse shows a hand over the titles.

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QTableView;

namespace brevant::ui {

// The direction after `sortOrder`.
QString switchedSortOrder(const QString& sortOrder);

class ColumnTitleSorting : public QObject {
public:
    using RunQuery = std::function<void(int column, const QString& sortOrder)>;

    // `sortable` lists the column numbers that sort; empty means every column.
    ColumnTitleSorting(QTableView* grid, QString startingSortOrder, RunQuery runQuery, QSet<int> sortable = {});

    // The list's sort direction (`sSortOrder`); screens set it back when they activate.
    QString sortOrder() const { return sortOrder_; }
    void setSortOrder(const QString& sortOrder) { sortOrder_ = sortOrder; }
    // The column whose title is bold, -1 for none.
    int boldColumn() const;

    void titleClicked(int column);

private:
    QTableView* grid_;
    QString sortOrder_;
    RunQuery runQuery_;
    QSet<int> sortable_;
};

}  // namespace brevant::ui
