#pragma once

// The colours that screens share.

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace brevant::ui {

inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kMoneyGreen(192, 220, 192);
inline const QColor kBlue(0, 0, 255);

// The system window colour: the usual background of entry fields.
inline QColor windowColour() { return QGuiApplication::palette().color(QPalette::Base); }

}  // namespace brevant::ui
