#pragma once

// One band laid out for printing: the pieces it draws (a line of memo text is a piece of its
// own) and the height it needs. A memo that stretches pushes down the items that lie wholly
// below its box and share some of its width, as text flows in a column, so that nothing under
// it is overprinted. A band taller than the room left on a page is cut between pieces, so a
// stretched memo carries on at the top of the next page.

#include "reports/ReportBand.h"

#include <QDate>
#include <vector>

class QPaintDevice;
class QPainter;

namespace brevant::reports {

struct BandPiece {
    QRectF boxMm;
    QString text;
    QFont font;
    Qt::Alignment alignment;
    QImage image;  // drawn instead of the text when set
    std::function<void(QPainter&, const QRectF&)> paint;  // drawn instead of the text when set
    int turnDegrees = 0;
};

class BandLayout {
public:
    // Runs the items' print events and lays the visible items out for `device`.
    BandLayout(ReportBand& band, const ReportRow& row, int pageNumber, const QDate& today, const QPaintDevice& device);

    double heightMm() const { return heightMm_; }
    // Whether a memo made the band taller than designed.
    bool isStretched() const { return heightMm_ > designedHeightMm_; }
    double designedHeightMm() const { return designedHeightMm_; }
    // The lowest cut at or above `limitMm` that runs through no piece; `fromMm` or less when a
    // piece starting at `fromMm` does not fit.
    double cutAtOrAbove(double fromMm, double limitMm) const;
    // Draws the pieces that start in [fromMm, toMm) with `fromMm` at `topMm` of the page.
    void draw(QPainter& painter, double leftMm, double topMm, double fromMm, double toMm) const;

private:
    void addText(const ReportItem& item, const QString& text);
    // Lays the memo's lines out from the top of its box; how much taller than its box it grew.
    double addMemo(const ReportItem& item, const QString& text, const QPaintDevice& device);
    // An item's pieces, laid out at its designed place, and how much a stretched memo grew.
    struct ItemPlace {
        QRectF boxMm;
        size_t firstPiece;
        size_t endPiece;
        double growthMm;
    };
    // Moves each item down by the growth of the stretched memos above it, and grows the band.
    void pushDownBelowStretchedMemos(std::vector<ItemPlace>& places);

    std::vector<BandPiece> pieces_;
    double designedHeightMm_;
    double heightMm_;
};

}  // namespace brevant::reports
