#include "jobs/reports/Ean13Symbol.h"

#include "jobs/model/JobNumbers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>
#include <zint.h>

namespace brevant::jobs {

namespace {

using Symbol = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

// zint's layout of the symbol in its own units, or null when zint refuses the digits.
Symbol layOut(const QString& digits, bool withDigits)
{
    Symbol symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol)
        return {nullptr, &ZBarcode_Delete};
    symbol->symbology = BARCODE_EANX;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    symbol->show_hrt = withDigits ? 1 : 0;
    const QByteArray data = digits.toLatin1();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (ZBarcode_Encode(symbol.get(), bytes, int(data.size())) >= ZINT_ERROR ||
        ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        return {nullptr, &ZBarcode_Delete};
    // Given 13 digits, zint checks the last and draws them as they are; anything else would be
    // a symbol of another number than the job's.
    if (QString::fromUtf8(reinterpret_cast<const char*>(symbol->text)) != digits)
        return {nullptr, &ZBarcode_Delete};
    return symbol;
}

// The width of one module in zint's units: that of the narrowest bar (the guard bars are one).
float moduleWidth(const zint_vector& vector)
{
    float narrowest = vector.width;
    for (const zint_vector_rect* bar = vector.rectangles; bar; bar = bar->next)
        narrowest = std::min(narrowest, bar->width);
    return narrowest;
}

// Where zint's units go in the painter's coordinates: logical = origin + units × scale.
struct Placement {
    QPointF origin;
    qreal scale = 1;
    qreal heightScale = 1;  // the same as `scale` unless stretched
};

// As large as fits in `area` (stretched: as wide and as high as `area`), centred. Where the painter's device pixels lie axis-aligned, a
// module is made a whole number of device pixels and the symbol starts on a pixel's edge, so
// that every bar edge falls between printer dots instead of blurring or varying in width.
Placement place(const QPainter& painter, const QRectF& area, const zint_vector& vector, bool stretched)
{
    const qreal heightScale = area.height() / vector.height;
    qreal scale = stretched ? area.width() / vector.width : std::min(area.width() / vector.width, heightScale);
    const QTransform device = painter.deviceTransform();
    const bool axisAligned = device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0;
    if (axisAligned) {
        const qreal unitsPerModule = moduleWidth(vector);
        const qreal pixelsPerModule = std::floor(scale * unitsPerModule * device.m11());
        if (pixelsPerModule >= 1)
            scale = pixelsPerModule / (unitsPerModule * device.m11());
    }
    const qreal height = stretched ? heightScale : scale;
    QPointF origin = area.center() - QPointF(vector.width * scale, vector.height * height) / 2;
    if (axisAligned) {
        const QPointF pixel = device.map(origin);
        origin = device.inverted().map(QPointF(std::round(pixel.x()), std::round(pixel.y())));
    }
    return {origin, scale, height};
}

// One line of digits where zint puts it: `x` is its left, centre or right as `halign` says, `y`
// its baseline. A font wider than the room zint allows is narrowed to fit it.
void drawDigits(QPainter& painter, const zint_vector_string& line)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(line.text), line.length);
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(std::max(1, int(std::lround(line.fsize))));
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    const qreal narrowing = line.width > 0 && advance > line.width ? line.width / advance : 1;
    const qreal width = advance * narrowing;
    const qreal left = line.halign == 1 ? line.x : line.halign == 2 ? line.x - width : line.x - width / 2;
    painter.save();
    painter.translate(left, line.y);
    painter.scale(narrowing, 1);
    painter.setFont(font);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

}  // namespace

bool drawEan13(QPainter& painter, const QRectF& area, const QString& digits, bool withDigits, bool stretched)
{
    if (!painter.isActive() || area.isEmpty() || !isEan13(digits))
        return false;
    const Symbol symbol = layOut(digits, withDigits);
    if (!symbol)
        return false;
    const zint_vector& vector = *symbol->vector;
    const Placement placement = place(painter, area, vector, stretched);

    painter.save();
    painter.translate(placement.origin);
    painter.scale(placement.scale, placement.heightScale);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, vector.width, vector.height), Qt::white);
    for (const zint_vector_rect* bar = vector.rectangles; bar; bar = bar->next)
        painter.fillRect(QRectF(bar->x, bar->y, bar->width, bar->height), Qt::black);
    painter.setPen(Qt::black);
    for (const zint_vector_string* line = vector.strings; line; line = line->next)
        drawDigits(painter, *line);
    painter.restore();
    return true;
}

}  // namespace brevant::jobs
