#pragma once

// A button of a screen's button row: of the row's height, and never pressed by Return in an
// entry field (nor made the default by being pressed).

#include <QString>

class QPushButton;
class QWidget;

namespace brevant::ui {

QPushButton* newScreenButton(const QString& caption, QWidget* parent);

}  // namespace brevant::ui
