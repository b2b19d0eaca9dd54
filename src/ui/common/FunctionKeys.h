#pragma once

// A screen's function keys, wherever the focus is on the screen: most press their button, and
// only while the button is enabled (a key whose button is off does nothing); a few do what their
// screen says, whatever state its buttons are in.

#include <Qt>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QWidget;

namespace brevant::ui {

// Binds the keys on `screen` and on every control it holds now.
void bindFunctionKeys(QWidget* screen, std::vector<std::pair<Qt::Key, QAbstractButton*>> keys);

// Binds keys to actions of their own, as above.
void bindFunctionKeyActions(QWidget* screen, std::vector<std::pair<Qt::Key, std::function<void()>>> keys);

}  // namespace brevant::ui
