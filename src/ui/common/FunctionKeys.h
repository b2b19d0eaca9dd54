#pragma once

// A screen's function keys: each presses its button, wherever the focus is on the screen, and
// only while the button is enabled (a key whose button is off does nothing).

#include <Qt>
#include <utility>
#include <vector>

class QAbstractButton;
class QWidget;

namespace brevant::ui {

// Binds the keys on `screen` and on every control it holds now.
void bindFunctionKeys(QWidget* screen, std::vector<std::pair<Qt::Key, QAbstractButton*>> keys);

}  // namespace brevant::ui
