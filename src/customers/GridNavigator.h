#pragma once

// A record navigator for a grid: first, prior, next and last row. A button that would not move
// is disabled, as at either end of the list or on an empty one.

#include <QWidget>

class QTableView;
class QToolButton;

namespace brevant::customers {

class GridNavigator : public QWidget {
public:
    // `grid` must have its model set.
    GridNavigator(QTableView* grid, QWidget* parent);

    QToolButton* firstButton = nullptr;
    QToolButton* priorButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* lastButton = nullptr;

private:
    void moveTo(int row);
    int currentRow() const;
    void updateButtons();

    QTableView* grid_;
};

}  // namespace brevant::customers
