#include "reports/BandLayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace brevant::reports {

namespace {

constexpr double mmPerInch = 25.4;

double pixelsPerMm(const QPaintDevice& device)
{
    return device.logicalDpiY() / mmPerInch;
}

QRectF toPixels(const QRectF& mm, double scale)
{
    return QRectF(mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale);
}

QString itemText(const ReportItem& item, const ReportRow& row, int pageNumber, const QDate& today)
{
    switch (item.kind) {
    case ItemKind::StaticText: return item.text;
    case ItemKind::DataText: return row.text(item.field);
    case ItemKind::MemoText: return item.lines.isEmpty() ? row.text(item.field) : item.lines.join(u'\n');
    case ItemKind::Image:
    case ItemKind::Drawing: return {};
    case ItemKind::SystemDate: return item.text + today.toString(item.dateFormat);
    case ItemKind::PageNumber: return item.text + QString::number(pageNumber);
    }
    return {};
}

// How many characters from the start of `word` fit in `width`: at least its first letter, and
// never part of a letter.
qsizetype lettersThatFit(const QString& word, const QFontMetricsF& metrics, double width)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
    qsizetype fits = letters.toNextBoundary();
    for (qsizetype next = letters.toNextBoundary(); next > 0 && metrics.horizontalAdvance(word.left(next)) <= width;
         next = letters.toNextBoundary())
        fits = next;
    return fits;
}

// Splits one paragraph into lines no wider than `width`, at blanks; a word wider than a line
// (a long code or link) is broken between letters rather than run past the right edge.
QStringList wrapAtBlanks(const QString& paragraph, const QFontMetricsF& metrics, double width)
{
    // Most paragraphs of a list are short: measured once, they are one line as they stand
    // (blanks between words kept single, as the wrapped lines keep them).
    if (!paragraph.contains(QLatin1String("  ")) && !paragraph.startsWith(u' ') && !paragraph.endsWith(u' ')
        && metrics.horizontalAdvance(paragraph) <= width)
        return {paragraph};
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        while (metrics.horizontalAdvance(line) > width) {
            const qsizetype fits = lettersThatFit(line, metrics, width);
            if (fits >= line.size())
                break;  // a single letter wider than the line prints alone
            lines << line.left(fits);
            line = line.mid(fits);
        }
    }
    lines << line;
    return lines;
}

// The metrics of `font` on `device`, made once per font and resolution: making them finds and
// loads the font, which a report of many rows would otherwise do for every memo of every row.
QFontMetricsF metricsOf(const QFont& font, const QPaintDevice& device)
{
    struct Made {
        QFont font;
        int dpiX, dpiY;
        QFontMetricsF metrics;
    };
    static thread_local std::vector<Made> made;
    for (const Made& m : made)
        if (m.dpiX == device.logicalDpiX() && m.dpiY == device.logicalDpiY() && m.font == font)
            return m.metrics;
    if (made.size() >= 32)
        made.erase(made.begin());
    made.push_back({font, device.logicalDpiX(), device.logicalDpiY(), QFontMetricsF(font, &device)});
    return made.back().metrics;
}

// Turns the painter about the centre of `box` by `degrees` counter-clockwise and gives the box
// in the turned coordinates: for a quarter turn its width and height change places.
QRectF turnAbout(QPainter& painter, const QRectF& box, int degrees)
{
    const int turn = ((degrees % 360) + 360) % 360;
    if (turn == 0)
        return box;
    painter.translate(box.center());
    painter.rotate(-turn);  // the painter turns clockwise on the page
    const QSizeF size = turn % 180 == 0 ? box.size() : box.size().transposed();
    return QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
}

}  // namespace

BandLayout::BandLayout(ReportBand& band, const ReportRow& row, int pageNumber, const QDate& today,
                       const QPaintDevice& device)
    : designedHeightMm_(band.heightMm), heightMm_(band.heightMm)
{
    std::vector<ItemPlace> places;
    for (const auto& owned : band.items()) {
        ReportItem& item = *owned;
        if (!item.visible)
            continue;
        ItemPrint event{item, row, itemText(item, row, pageNumber, today)};
        if (item.onPrint)
            item.onPrint(event);
        if (!event.print || !item.visible)
            continue;
        ItemPlace place{item.box, pieces_.size(), 0, 0};
        if (item.kind == ItemKind::Image) {
            if (!item.image.isNull())
                pieces_.push_back({item.box, {}, item.font, item.alignment, item.image, {}, item.turnDegrees});
        } else if (item.kind == ItemKind::Drawing) {
            if (item.paint)
                pieces_.push_back({item.box, {}, item.font, item.alignment, {}, item.paint, item.turnDegrees});
        } else if (item.kind == ItemKind::MemoText) {
            place.growthMm = addMemo(item, event.text, device);
        } else {
            addText(item, event.text);
        }
        place.endPiece = pieces_.size();
        places.push_back(place);
    }
    pushDownBelowStretchedMemos(places);
}

void BandLayout::addText(const ReportItem& item, const QString& text)
{
    pieces_.push_back({item.box, text, item.font, item.alignment, {}, {}, item.turnDegrees});
}

double BandLayout::addMemo(const ReportItem& item, const QString& text, const QPaintDevice& device)
{
    const double scale = pixelsPerMm(device);
    const QFontMetricsF metrics = metricsOf(item.font, device);
    const double lineHeightMm = metrics.lineSpacing() / scale;
    const int turn = ((item.turnDegrees % 360) + 360) % 360;
    // Turned a quarter, the lines run along the box's height and follow one another across it.
    const bool across = turn % 180 != 0;
    const double lineLengthMm = across ? item.box.height() : item.box.width();
    const double depthMm = across ? item.box.width() : item.box.height();
    // Only an upright memo can grow its band, which grows downwards.
    const bool stretch = item.stretch && turn == 0;
    // The place on the page of the line `offsetMm` into the text; each line turns about its centre.
    const auto lineBox = [&](double offsetMm) {
        const QRectF& box = item.box;
        switch (turn) {
        case 90: return QRectF(box.left() + offsetMm, box.top(), lineHeightMm, box.height());
        case 180: return QRectF(box.left(), box.bottom() - offsetMm - lineHeightMm, box.width(), lineHeightMm);
        case 270: return QRectF(box.right() - offsetMm - lineHeightMm, box.top(), lineHeightMm, box.height());
        default: return QRectF(box.left(), box.top() + offsetMm, box.width(), lineHeightMm);
        }
    };
    if (text.isEmpty())
        return 0;
    double offset = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        for (const QString& line : wrapAtBlanks(paragraph, metrics, lineLengthMm * scale)) {
            if (!stretch && offset + lineHeightMm > depthMm + 1e-6)
                return 0;
            pieces_.push_back({lineBox(offset), line, item.font, item.alignment, {}, {}, turn});
            offset += lineHeightMm;
        }
    }
    // Only an upright memo stretches, so it grows downwards.
    return stretch ? std::max(0.0, offset - item.box.height()) : 0;
}

void BandLayout::pushDownBelowStretchedMemos(std::vector<ItemPlace>& places)
{
    // From the top down, so that a pushed memo that grows pushes on what lies under it.
    std::vector<size_t> order(places.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return places[a].boxMm.top() < places[b].boxMm.top(); });
    std::vector<double> shift(places.size(), 0);
    for (size_t j = 0; j < order.size(); ++j) {
        const ItemPlace& item = places[order[j]];
        for (size_t i = 0; i < j; ++i) {
            const ItemPlace& above = places[order[i]];
            const double pushesBy = shift[order[i]] + above.growthMm;
            const bool under = above.boxMm.bottom() <= item.boxMm.top() + 1e-6;
            const bool sharesWidth =
                above.boxMm.left() < item.boxMm.right() - 1e-6 && item.boxMm.left() < above.boxMm.right() - 1e-6;
            if (pushesBy > 0 && under && sharesWidth)
                shift[order[j]] = std::max(shift[order[j]], pushesBy);
        }
    }
    for (size_t i = 0; i < places.size(); ++i) {
        for (size_t p = places[i].firstPiece; p < places[i].endPiece; ++p)
            pieces_[p].boxMm.translate(0, shift[i]);
        // The room under the item's box stays as designed.
        heightMm_ = std::max(heightMm_, designedHeightMm_ + shift[i] + places[i].growthMm);
    }
}

double BandLayout::cutAtOrAbove(double fromMm, double limitMm) const
{
    double cut = limitMm;
    for (bool moved = true; moved && cut > fromMm;) {
        moved = false;
        for (const BandPiece& piece : pieces_) {
            if (piece.boxMm.top() < cut - 1e-6 && piece.boxMm.bottom() > cut + 1e-6) {
                cut = piece.boxMm.top();
                moved = true;
            }
        }
    }
    return cut;
}

void BandLayout::draw(QPainter& painter, double leftMm, double topMm, double fromMm, double toMm) const
{
    const double scale = pixelsPerMm(*painter.device());
    for (const BandPiece& piece : pieces_) {
        if (piece.boxMm.top() < fromMm - 1e-6 || piece.boxMm.top() >= toMm - 1e-6)
            continue;
        const QRectF onPage = toPixels(piece.boxMm.translated(leftMm, topMm - fromMm), scale);
        // Upright text changes nothing but the font; the painter's state is kept for the rest,
        // as saving it around every line of a long report costs as much as drawing the line.
        if (piece.turnDegrees % 360 == 0 && !piece.paint && piece.image.isNull()) {
            if (painter.font() != piece.font)
                painter.setFont(piece.font);
            painter.drawText(onPage, int(piece.alignment), piece.text);
            continue;
        }
        painter.save();
        const QRectF box = turnAbout(painter, onPage, piece.turnDegrees);
        if (piece.paint) {
            piece.paint(painter, box);
        } else if (!piece.image.isNull()) {
            QSizeF size = QSizeF(piece.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(box.center());
            painter.drawImage(target, piece.image);
        } else {
            painter.setFont(piece.font);
            painter.drawText(box, int(piece.alignment), piece.text);
        }
        painter.restore();
    }
}

}  // namespace brevant::reports
