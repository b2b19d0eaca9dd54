#pragma once

// What a band prints: static text, data-bound text, memo text, an image, a drawing, or system
// data. Positions and sizes are in millimetres from the top left of the band.

#include "reports/ReportRow.h"

#include <QFont>
#include <QPainter>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace brevant::reports {

enum class ItemKind {
    StaticText,  // `text`
    DataText,    // the value of `field` in the band's current row
    MemoText,    // `lines` (or else the value of `field`), wrapped within the width (a quarter-turned
                 // memo: within the height): at blanks, a word longer than a line between letters
    Image,       // `image`, scaled into the box keeping its proportions
    Drawing,     // `paint`, called with the painter and the box in the painter's coordinates, so
                 // that vector art (a bar code) is drawn at the printer's own resolution
    SystemDate,  // `text` followed by the program's today in `dateFormat`
    PageNumber,  // `text` followed by the number of the page being printed
};

struct ReportItem;

// Handed to an item's print event with the text about to print; the event may replace the
// text or keep the item off the page.
struct ItemPrint {
    ReportItem& item;
    const ReportRow& row;
    QString text;
    bool print = true;
};

struct ReportItem {
    ItemKind kind = ItemKind::StaticText;
    QRectF box;
    QString text;
    std::string field;
    QStringList lines;
    // An upright memo that needs more height than its box grows its band instead of being cut.
    bool stretch = false;
    QImage image;
    std::function<void(QPainter&, const QRectF&)> paint;
    // Turned counter-clockwise by this many degrees (0, 90, 180 or 270) about the box's centre:
    // 270 reads from top to bottom. The box is the item's place on the page; the text or
    // drawing is laid out in the box turned with it.
    int turnDegrees = 0;
    QFont font{QStringLiteral("Arial"), 10};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool visible = true;
    QString dateFormat = QStringLiteral("d/MM/yyyy");
    std::function<void(ItemPrint&)> onPrint;
};

}  // namespace brevant::reports
