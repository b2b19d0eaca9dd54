#pragma once

// Small windows of a screen (a reminder, a booking's notes, a confirmation screen) open centred
// on the screen's window rather than wherever the window system puts them.

class QWidget;

namespace brevant::ui {

// Places `window` centred on its parent's window each time it is shown.
void keepCentredOnParent(QWidget* window);

}  // namespace brevant::ui
