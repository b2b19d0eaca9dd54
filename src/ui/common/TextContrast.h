#pragma once

// How readable text of one colour is on another: the contrast ratio of their relative
// luminances as the Web Content Accessibility Guidelines define them, from 1 (the same) to 21
// (black on white). Ordinary text needs at least 4.5 (their level AA).

#include <QColor>

namespace brevant::ui {

inline constexpr double kReadableContrast = 4.5;

// The relative luminance of an opaque colour, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// The contrast ratio of two colours; a colour that is not opaque counts as drawn over white.
double contrastRatio(const QColor& text, const QColor& background);
// `top` drawn with its transparency over the opaque `under`.
QColor composedOver(const QColor& top, const QColor& under);

}  // namespace brevant::ui
