#pragma once

// The four buttons of a record navigator (first, prior, next, last), in a row.

class QToolButton;
class QWidget;

namespace brevant::ui {

struct NavigatorButtons {
    QToolButton* first = nullptr;
    QToolButton* prior = nullptr;
    QToolButton* next = nullptr;
    QToolButton* last = nullptr;
};

// Lays the buttons out on `bar`, which holds nothing else.
NavigatorButtons addNavigatorButtons(QWidget* bar);

}  // namespace brevant::ui
