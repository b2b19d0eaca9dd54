#pragma once

// A screen reader announces each entry field, tick box, date picker and list by what the screen
// shows beside it: a field is named by its caption (the label whose buddy it is), a grid by the
// list it shows. Call once a screen's controls are built.

#include <QString>

class QAbstractItemView;
class QLabel;
class QWidget;

namespace brevant::ui {

// The caption as a name: without its "&" marks, its "[*]" and its closing colon.
QString nameOfCaption(const QString& caption);

// Names every captioned field of `screen` that has no name yet.
void nameFieldsByTheirCaptions(QWidget* screen);

// A caption label for `field`, which names it.
QLabel* newCaption(const QString& caption, QWidget* field, QWidget* parent);

// Names a grid by the list it shows, e.g. "Bookings of the day".
void nameGrid(QAbstractItemView* grid, const QString& list);

}  // namespace brevant::ui
