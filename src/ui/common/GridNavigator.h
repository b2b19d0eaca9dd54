#pragma once

// A record navigator for a grid: first, prior, next and last row. A button that would not move
// is disabled, as at either end of the list or on an empty one. `moved`, when given, runs after
// every click on a button, for screens that show the current record beside the grid. On a list
// read as the grid scrolls, "next" reads on past the rows read so far and "last" goes to the
// last row of the whole list.

#include <QWidget>
#include <functional>

class QTableView;
class QToolButton;

namespace brevant::ui {

class GridNavigator : public QWidget {
public:
    // `grid` must have its model set.
    GridNavigator(QTableView* grid, QWidget* parent, std::function<void()> moved = {});

    QToolButton* firstButton = nullptr;
    QToolButton* priorButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* lastButton = nullptr;

private:
    void moveTo(int row);
    int currentRow() const;
    void updateButtons();

    QTableView* grid_;
    std::function<void()> moved_;
};

}  // namespace brevant::ui
