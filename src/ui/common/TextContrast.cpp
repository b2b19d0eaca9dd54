#include "ui/common/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace brevant::ui {

namespace {

// One sRGB channel (0 to 1) in linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& text, const QColor& background)
{
    const double a = relativeLuminance(composedOver(text, Qt::white));
    const double b = relativeLuminance(composedOver(background, Qt::white));
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor composedOver(const QColor& top, const QColor& under)
{
    const QColor t = top.toRgb();
    const QColor u = under.toRgb();
    const double alpha = t.alphaF();
    auto mix = [alpha](double over, double below) { return over * alpha + below * (1 - alpha); };
    return QColor::fromRgbF(float(mix(t.redF(), u.redF())), float(mix(t.greenF(), u.greenF())),
                            float(mix(t.blueF(), u.blueF())));
}

}  // namespace brevant::ui
