#pragma once

// Applies the access level table to a screen: a button whose action the signed-in user may not
// use is disabled, and stays so whatever the screen's modes enable later, with a tooltip naming
// the level it needs; its function key, which presses only enabled buttons, goes with it.
// Actions reached some other way (a key of its own, a double click) ask refusedByAccessLevel.

#include "core/AccessLevels.h"

#include <utility>
#include <vector>

class QAbstractButton;
class QWidget;

namespace brevant::ui {

void guardButtons(std::vector<std::pair<QAbstractButton*, core::GuardedAction>> buttons);

// For the signed-in user: false when the action may be used; otherwise a beep and the message
// naming the level needed, and true.
bool refusedByAccessLevel(QWidget* parent, core::GuardedAction action);

}  // namespace brevant::ui
