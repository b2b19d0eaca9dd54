#include "jobs/reports/JobTicketLayouts.h"

#include <algorithm>

namespace brevant::jobs {

namespace {

// Each label: the job code on one line, the description below it in as many lines as its box
// holds, and the bars in the rest, wide enough for a label printer of 203 dots per inch to give
// every module two dots or more. The 36 × 89 label is fed long side first: its items are turned
// to read from top to bottom, job code on the right, and the bars take the lower half.
const std::array<JobTicketLayout, 6> kLayouts{{
    {JobTicketKind::QL2930, "ql-29x30", "TQL2930JobBarTicketForm", "Brother QL-series", "  Label size  ",
     "29mm * 30.5mm (DK-22210)", 29.0, 30.5, 0.0, {1, 0.5, 27, 4.5}, {1, 5, 27, 8}, {1, 13, 27, 16.5}, 9, 6,
     false, true, true},
    {JobTicketKind::QL6230, "ql-62x30", "TJobQL6230BarTicketForm", "Brother QL-series", "  Label size  ",
     "62mm * 30.5mm (DK-22205)", 62.0, 30.5, 1.0, {0, 0, 60, 4.8}, {0, 5, 60, 7}, {0, 12.5, 60, 16.5}, 10, 8, false,
     true, false},
    {JobTicketKind::PB2840, "lp-40x28", "TJobPB2840BarTicketForm", "Zebra LP-series", " Label size ",
     "40mm * 28mm (L11384)", 40.0, 28.0, 1.0, {0, 0, 38, 4}, {0, 4, 38, 5}, {0, 9.5, 38, 17}, 8, 6, false, true,
     false},
    {JobTicketKind::PB6136, "lp-61x36", "TJobPB6136TicketForm", "Zebra LP-series", " Label size ",
     "61mm * 36mm (L10005)", 61.0, 36.0, 1.0, {0, 0, 59, 5.8}, {0, 6, 59, 10}, {0, 16.5, 59, 18.5}, 12, 8, false,
     true, false},
    {JobTicketKind::DY3257, "dymo-32x57", "TJobDY3257BarTicketForm", "Dymo - 400 series", "  Label size  ",
     "# 11354 (32 * 57mm)", 59.0, 36.8, 1.0, {0, 0, 57, 5.8}, {0, 6, 57, 10}, {0, 16.5, 57, 19.3}, 12, 8, false,
     true, false},
    {JobTicketKind::DY3689, "dymo-36x89", "TJobDy3689BarTicketForm", "Dymo - 400 series", "  Label size  ",
     "# 99012 (36 * 89mm)", 38.1, 90.75, 1.0, {31, 0, 5.1, 44}, {17, 0, 13.5, 44}, {0, 46, 36.1, 43.75}, 10, 8,
     true, true, false},
}};

}  // namespace

const std::array<JobTicketLayout, 6>& jobTicketLayouts()
{
    return kLayouts;
}

const JobTicketLayout& jobTicketLayout(JobTicketKind kind)
{
    return *std::find_if(kLayouts.begin(), kLayouts.end(), [kind](const JobTicketLayout& layout) { return layout.kind == kind; });
}

JobTicketKind jobTicketKindAt(int printerKind, int size)
{
    const int kind = std::clamp(printerKind, 0, kJobTicketPrinterKinds - 1);
    return kLayouts[size_t(kind * kJobTicketSizesPerKind + std::clamp(size, 0, kJobTicketSizesPerKind - 1))].kind;
}

}  // namespace brevant::jobs
