#include "reports/PageOutput.h"

#include <QPainter>

namespace brevant::reports {

bool PrinterPages::begin(QPainter& painter) { return painter.begin(&printer_); }
void PrinterPages::newPage(QPainter&) { printer_.newPage(); }
void PrinterPages::end(QPainter& painter) { painter.end(); }

bool RecordedPages::begin(QPainter& painter)
{
    pages_.clear();
    pages_.emplace_back();
    return painter.begin(&pages_.back());
}

void RecordedPages::newPage(QPainter& painter)
{
    // A page's painter starts as the last one stood: the renderer only sets what changes.
    const QFont font = painter.font();
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    painter.end();
    pages_.emplace_back();
    painter.begin(&pages_.back());
    painter.setFont(font);
    painter.setPen(pen);
    painter.setBrush(brush);
}

void RecordedPages::end(QPainter& painter) { painter.end(); }

void RecordedPages::drawOn(QPrinter& printer) const
{
    QPainter painter;
    if (pages_.empty() || !painter.begin(&printer))
        return;
    for (size_t page = 0; page < pages_.size(); ++page) {
        if (page > 0)
            printer.newPage();
        // Recorded at the pictures' resolution; drawn on the printer, they scale to its own.
        painter.drawPicture(0, 0, pages_[page]);
    }
    painter.end();
}

}  // namespace brevant::reports
