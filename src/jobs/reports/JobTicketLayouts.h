#pragma once

// The six job ticket layouts, one per label printer kind and label size: what the label printing
// screen offers, what each ticket prints and where, and the name the command line knows it by.
// The screen, the ticket builder and the command line all read this one table.

#include <QRectF>
#include <QString>
#include <array>

namespace brevant::jobs {

enum class JobTicketKind { QL2930, QL6230, PB2840, PB6136, DY3257, DY3689 };

struct JobTicketLayout {
    JobTicketKind kind;
    const char* commandName;       // "ql-29x30"
    const char* reportClass;       // the ticket's report, as the series names it
    const char* printerKind;       // the printer kind's caption on the screen
    const char* sizeGroupCaption;  // the caption of that kind's size choice
    const char* sizeItem;          // the size's caption in it
    double widthMm;                // the page as it is fed, portrait
    double heightMm;
    double marginMm;  // left, right and top; labels have no bottom margin
    // Places in millimetres from the top left inside the margins.
    QRectF jobCodeBox;
    QRectF descriptionBox;  // the description is cut at its edge, never running into the bars
    QRectF barCodeBox;
    double jobCodePoints;  // bold Arial
    double descriptionPoints;
    bool turned;         // job code, description and bars turned to read from top to bottom
    bool digits;         // the digits print under the bars
    bool stretchedBars;  // the symbol fills its box's height too
};

// Kind by kind, in the order the screen offers them: the two sizes of each printer kind follow
// one another, the first of each pair being the kind's first size.
const std::array<JobTicketLayout, 6>& jobTicketLayouts();
const JobTicketLayout& jobTicketLayout(JobTicketKind kind);

// The number of printer kinds and of sizes per kind the screen offers.
inline constexpr int kJobTicketPrinterKinds = 3;
inline constexpr int kJobTicketSizesPerKind = 2;
// The ticket of the screen's choice: printer kind and size, each counted from 0.
JobTicketKind jobTicketKindAt(int printerKind, int size);

}  // namespace brevant::jobs
