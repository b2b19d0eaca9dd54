#include "jobs/reports/JobBarCodeItem.h"

#include "jobs/reports/Ean13Symbol.h"
#include "jobs/model/JobNumbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace brevant::jobs {

namespace {

// The stored text in one line as large as the box allows, at most 10 points, centred.
void drawAsText(QPainter& painter, const QRectF& box, const QString& text)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (width > box.width() && width > 0)
        font.setPointSizeF(std::max(4.0, 10 * box.width() / width));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace

JobBarCodeItem::JobBarCodeItem(reports::ReportBand& band, const QRectF& box, bool withDigits, bool stretched)
    : drawn_(std::make_shared<Drawn>(Drawn{{}, withDigits, stretched})),
      item_(band.addDrawing(box, [drawn = drawn_](QPainter& painter, const QRectF& area) {
          if (!drawEan13(painter, area, drawn->code, drawn->withDigits, drawn->stretched))
              drawAsText(painter, area, drawn->code);
      }))
{
    item_.visible = false;
}

void JobBarCodeItem::setBarcode(const QString& stored)
{
    drawn_->code = stored.trimmed();
    item_.visible = !drawn_->code.isEmpty();
}

bool JobBarCodeItem::drawsSymbol() const
{
    return isEan13(drawn_->code);
}

}  // namespace brevant::jobs
