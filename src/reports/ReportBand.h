#pragma once

// A horizontal strip of a report, printed at its place in the run: once (title, summary), per
// page (page header and footer, column header), per row (detail), when a group expression
// changes (group header) or per row of its own data set for each master row (sub-detail).

#include "reports/ReportItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace brevant::reports {

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, SubDetail, PageFooter, Summary };

class ReportBand;

// Handed to a band's before-print event: the event may change the band (its height, its items'
// texts and visibility) or keep the band off the page.
struct BandPrint {
    ReportBand& band;
    const ReportRow& row;
    bool print = true;
};

class ReportBand {
public:
    ReportBand(BandKind kind, double designedHeightMm) : heightMm(designedHeightMm), kind_(kind) {}

    BandKind kind() const { return kind_; }

    ReportItem& addStaticText(const QRectF& box, const QString& text);
    ReportItem& addDataText(const QRectF& box, const std::string& field);
    ReportItem& addMemo(const QRectF& box, const QStringList& lines, bool stretch = true);
    ReportItem& addMemoField(const QRectF& box, const std::string& field, bool stretch = true);
    ReportItem& addImage(const QRectF& box, const QImage& image);
    ReportItem& addDrawing(const QRectF& box, std::function<void(QPainter&, const QRectF&)> paint);
    ReportItem& addSystemDate(const QRectF& box, const QString& prefix = {});
    ReportItem& addPageNumber(const QRectF& box, const QString& prefix = {});

    const std::vector<std::unique_ptr<ReportItem>>& items() const { return items_; }

    double heightMm;
    std::function<void(BandPrint&)> beforePrint;
    std::function<void(ReportBand&)> afterPrint;
    // Group header: the band prints before a row whose value differs from the previous row's.
    std::function<QString(const ReportRow&)> groupExpression;
    // Sub-detail: the rows to print for the given master row.
    std::function<engine::SqlResult(const ReportRow&)> subDetailRows;

private:
    ReportItem& add(ItemKind kind, const QRectF& box);

    BandKind kind_;
    std::vector<std::unique_ptr<ReportItem>> items_;
};

}  // namespace brevant::reports
