#pragma once

// A legend that explains a colour of a list: its caption on that colour, framed.

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace brevant::ui {

QLabel* newColourLegend(const QString& caption, const QColor& colour, QWidget* parent);

}  // namespace brevant::ui
