#pragma once

// Finding an open window by its caption, the guard against opening a second window of a kind.

#include <QString>

class QWidget;

namespace brevant::ui {

// The first open (visible, top-level) window, in the order the windows were made, whose caption
// equals `caption` exactly; nullptr when there is none.
QWidget* GetHandle(const QString& caption);

}  // namespace brevant::ui
