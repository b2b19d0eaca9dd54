#pragma once

// Entry fields turn sky blue while they have the focus and back to the window colour when
// they lose it.

class QWidget;

namespace brevant::ui {

// One field: a line edit (masked or not), a multi-line text box, a date picker (any spin box)
// or a drop-down list.
void colourWhileFocused(QWidget* field);

// Every entry field inside `screen`.
void colourEntryFieldsWhileFocused(QWidget* screen);

}  // namespace brevant::ui
