#pragma once

// For the first line of a screen's destructor. A screen destroyed while shown (its opener gone,
// the program ending) is hidden by its base class after its own parts are gone; the focus
// leaving a field then would call the screen's handlers on a half-destroyed screen. Its fields,
// buttons and grids stop calling it first.

class QWidget;

namespace brevant::ui {

void detachFromItsParts(QWidget* screen);

}  // namespace brevant::ui
