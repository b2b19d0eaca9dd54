#include "reports/ReportRenderer.h"

#include "core/Clock.h"

namespace brevant::reports {

namespace {

constexpr double epsilonMm = 1e-6;

}  // namespace

ReportRenderer::ReportRenderer(Report& report, PageOutput& output, RenderProgress progress)
    : report_(report), output_(output), device_(output.metrics()), progress_(std::move(progress))
{
}

std::vector<ReportBand*> ReportRenderer::bandsOf(BandKind kind) const
{
    std::vector<ReportBand*> result;
    for (const auto& band : report_.bands())
        if (band->kind() == kind)
            result.push_back(band.get());
    return result;
}

ReportBand* ReportRenderer::firstBandOf(BandKind kind) const
{
    const auto found = bandsOf(kind);
    return found.empty() ? nullptr : found.front();
}

int ReportRenderer::run()
{
    report_.pageNumber_ = 0;
    if (report_.beforePrint)
        report_.beforePrint(report_);
    today_ = core::today();

    const engine::SqlResult* rows = report_.dataSet() ? &*report_.dataSet() : nullptr;
    const bool empty = rows != nullptr && rows->empty();
    if (empty && !report_.printIfEmpty)
        return 0;

    if (!output_.begin(painter_))
        return 0;
    const ReportRow firstRow = empty || rows == nullptr ? ReportRow() : ReportRow(rows, 0);
    startPage();
    printBand(firstBandOf(BandKind::Title), firstRow);
    printBand(firstBandOf(BandKind::ColumnHeader), firstRow);
    lastRow_ = firstRow;
    if (!empty)
        printRows(rows);
    if (cancelled_) {
        output_.end(painter_);
        return 0;
    }
    printBand(firstBandOf(BandKind::Summary), lastRow_);
    printHeldHeaders(0);
    finishPage();
    output_.end(painter_);
    return report_.pageNumber_;
}

void ReportRenderer::printRows(const engine::SqlResult* rows)
{
    const auto groupHeaders = bandsOf(BandKind::GroupHeader);
    const auto subDetails = bandsOf(BandKind::SubDetail);
    std::vector<std::optional<QString>> lastGroupValues(groupHeaders.size());
    const size_t count = rows == nullptr ? 1 : rows->size();
    for (size_t i = 0; i < count; ++i) {
        if (progress_ && !progress_(i, count)) {
            cancelled_ = true;
            return;
        }
        const ReportRow row = rows == nullptr ? ReportRow() : ReportRow(rows, i);
        lastRow_ = row;
        // An outer group that changes reprints the inner groups' headers too.
        bool outerChanged = false;
        for (size_t g = 0; g < groupHeaders.size(); ++g) {
            const QString value = groupHeaders[g]->groupExpression ? groupHeaders[g]->groupExpression(row) : QString();
            if (outerChanged || lastGroupValues[g] != value) {
                outerChanged = true;
                lastGroupValues[g] = value;
                printBand(groupHeaders[g], row);
            }
        }
        printBand(firstBandOf(BandKind::Detail), row);
        for (ReportBand* subDetail : subDetails) {
            if (!subDetail->subDetailRows)
                continue;
            const engine::SqlResult subRows = subDetail->subDetailRows(row);
            for (size_t s = 0; s < subRows.size(); ++s)
                printBand(subDetail, ReportRow(&subRows, s));
        }
    }
}

void ReportRenderer::startPage()
{
    if (report_.pageNumber_ > 0)
        output_.newPage(painter_);
    ++report_.pageNumber_;
    const QSizeF paper = report_.page.paperSizeMm();
    const QMarginsF margins = report_.page.marginsMm;
    ReportBand* footer = firstBandOf(BandKind::PageFooter);
    topMm_ = margins.top();
    bottomMm_ = paper.height() - margins.bottom() - (footer ? footer->heightMm : 0);
    yMm_ = topMm_;
    if (ReportBand* header = firstBandOf(BandKind::PageHeader)) {
        printBandAt(header, lastRow_, yMm_);
        yMm_ += header->heightMm;
    }
    if (report_.pageNumber_ > 1)
        printBandNow(firstBandOf(BandKind::ColumnHeader), lastRow_);
    bodyTopMm_ = yMm_;
}

void ReportRenderer::finishPage()
{
    if (ReportBand* footer = firstBandOf(BandKind::PageFooter))
        printBandAt(footer, lastRow_, bottomMm_);
}

bool ReportRenderer::runBeforePrint(ReportBand& band, const ReportRow& row)
{
    BandPrint event{band, row};
    if (band.beforePrint)
        band.beforePrint(event);
    return event.print;
}

void ReportRenderer::printBandAt(ReportBand* band, const ReportRow& row, double topMm)
{
    if (!runBeforePrint(*band, row))
        return;
    const BandLayout layout(*band, row, report_.pageNumber_, today_, device_);
    layout.draw(painter_, report_.page.marginsMm.left(), topMm, 0, layout.heightMm());
    if (band->afterPrint)
        band->afterPrint(*band);
}

bool ReportRenderer::atPageStart() const
{
    return yMm_ <= bodyTopMm_ + epsilonMm;
}

void ReportRenderer::printBand(ReportBand* band, const ReportRow& row)
{
    if (band == nullptr || !runBeforePrint(*band, row))
        return;
    BandLayout layout(*band, row, report_.pageNumber_, today_, device_);
    if (band->kind() == BandKind::GroupHeader) {
        heldHeaders_.push_back({band, std::move(layout)});
        return;
    }
    // What place() never cuts: a stretched band's designed part, any other band whole.
    printHeldHeaders(layout.isStretched() ? layout.designedHeightMm() : layout.heightMm());
    place(*band, layout);
}

void ReportRenderer::printBandNow(ReportBand* band, const ReportRow& row)
{
    if (band == nullptr || !runBeforePrint(*band, row))
        return;
    place(*band, BandLayout(*band, row, report_.pageNumber_, today_, device_));
}

void ReportRenderer::printHeldHeaders(double nextBandStartMm)
{
    if (heldHeaders_.empty())
        return;
    const std::vector<HeldBand> headers = std::move(heldHeaders_);
    heldHeaders_.clear();
    double needed = nextBandStartMm;
    for (const HeldBand& header : headers)
        needed += header.layout.heightMm();
    // On a fresh page they go in regardless: a new page would have no more room.
    if (!atPageStart() && needed > bottomMm_ - yMm_ + epsilonMm) {
        finishPage();
        startPage();
    }
    for (const HeldBand& header : headers)
        place(*header.band, header.layout);
}

void ReportRenderer::place(ReportBand& band, const BandLayout& layout)
{
    const double left = report_.page.marginsMm.left();
    double from = 0;
    while (true) {
        const double room = bottomMm_ - yMm_;
        const double rest = layout.heightMm() - from;
        if (rest <= room + epsilonMm) {
            layout.draw(painter_, left, yMm_, from, layout.heightMm());
            yMm_ += rest;
            break;
        }
        const bool pageStart = atPageStart();
        // A band carries on across pages once started or when it is alone on its page; a
        // stretched band is cut between lines when its designed part fits; any other band moves
        // whole to the next page.
        double cut = from;
        if (from > 0 || pageStart || (layout.isStretched() && layout.designedHeightMm() <= room + epsilonMm))
            cut = layout.cutAtOrAbove(from, from + room);
        if (cut <= from + epsilonMm && pageStart)
            cut = from + room;  // a piece taller than a page: print what fits
        if (cut > from + epsilonMm) {
            layout.draw(painter_, left, yMm_, from, cut);
            from = cut;
        }
        finishPage();
        startPage();
    }
    if (band.afterPrint)
        band.afterPrint(band);
}

}  // namespace brevant::reports
