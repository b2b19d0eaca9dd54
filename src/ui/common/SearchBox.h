#pragma once

// A list screen's search box: a one-line field under its caption (which names it), in one
// column of the first two rows of a grid layout, sky blue while it has the focus.

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace brevant::ui {

QLineEdit* addSearchBox(QGridLayout* layout, const QString& caption, int column, QWidget* parent);

}  // namespace brevant::ui
