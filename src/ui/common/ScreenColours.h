#pragma once

// The colours that screens share.

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace brevant::ui {

inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kMoneyGreen(192, 220, 192);
inline const QColor kBlue(0, 0, 255);
// The background of the staff and security screens.
inline const QColor kDarkSalmon(233, 150, 122);
// The background of the job screens.
inline const QColor kMoccasin(0xFF, 0xE4, 0xB5);
// The background of the stock screens.
inline const QColor kWheat(245, 222, 179);

// The system window colour: the usual background of entry fields.
inline QColor windowColour() { return QGuiApplication::palette().color(QPalette::Base); }

// Fills a screen's background with `colour`.
inline void setBackgroundColour(QWidget* screen, const QColor& colour)
{
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, colour);
    screen->setPalette(palette);
    screen->setAutoFillBackground(true);
}

}  // namespace brevant::ui
