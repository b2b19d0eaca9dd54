#pragma once

// A screen's window placement kept in the settings file ("ZRNCash.ini"): the keys "Left",
// "Top", "Width" and "Height" of the screen's own section, read before the screen shows and
// written when it closes. Values are applied as they are, a negative "Left" too, except that a
// window never opens larger than the screen's available area, nor wholly outside it (a
// placement kept from a larger or another screen).

#include <QString>

class QWidget;

namespace brevant::ui {

// Applies the stored placement; a missing file, section or key keeps the current value. Then
// fits the window to its screen (fitIntoScreen).
void restoreWindowPlacement(QWidget& window, const QString& settingsFile, const QString& section);
// Makes a window no larger than the available area of the screen it is on (the primary screen
// when it is on none), and brings one that lies wholly outside every screen onto that area.
void fitIntoScreen(QWidget& window);
// Writes the current placement, creating the file and the section when needed; a placement
// the file holds already leaves the file as it is.
void storeWindowPlacement(const QWidget& window, const QString& settingsFile, const QString& section);

// Restores the placement each time `window` is shown and stores it each time it closes.
void keepWindowPlacement(QWidget* window, const QString& settingsFile, const QString& section);

}  // namespace brevant::ui
