#pragma once

// A record navigator over a table's cursor (first, prior, next, last), for screens that show one
// record at a time from a table ordered and ranged as they need. A button that would not move
// is disabled, as at either end or on an empty range. `moved` runs after every move.

#include "ui/common/NavigatorButtons.h"

#include <QWidget>
#include <functional>

namespace brevant::engine {
class Table;
}

namespace brevant::ui {

class TableNavigator : public QWidget {
public:
    // `table` gives the cursor the navigator moves (it may change as the screen reopens tables).
    TableNavigator(std::function<engine::Table*()> table, std::function<void()> moved, QWidget* parent);

    // Enables the buttons that would move from where the cursor stands now.
    void updateButtons();

    NavigatorButtons buttons;

private:
    void move(bool (engine::Table::*step)());

    std::function<engine::Table*()> table_;
    std::function<void()> moved_;
};

}  // namespace brevant::ui
