#pragma once

// The place on a job ticket or job sheet that the job's bar code is drawn into. Given the stored
// CLIJOBNO: an EAN-13 symbol drawn as vectors at the printer's resolution when it is 13 digits
// with a correct check digit; the stored text alone when it is something else a user typed (a
// symbol of other digits would scan as another job); nothing when it is empty.

#include "reports/ReportBand.h"

#include <QRectF>
#include <QString>
#include <memory>

namespace brevant::jobs {

class JobBarCodeItem {
public:
    // Adds the item to `band` at `box` (millimetres), hidden until a bar code is given; with
    // `withDigits` the digits print under the bars; `stretched` symbols fill the box's height too.
    JobBarCodeItem(reports::ReportBand& band, const QRectF& box, bool withDigits, bool stretched = false);

    // Gives the stored bar code; an empty one hides the item.
    void setBarcode(const QString& stored);
    // Whether the stored bar code is drawn as a symbol (rather than as text or not at all).
    bool drawsSymbol() const;

    reports::ReportItem& item() { return item_; }

private:
    struct Drawn {
        QString code;
        bool withDigits = true;
        bool stretched = false;
    };
    std::shared_ptr<Drawn> drawn_;
    reports::ReportItem& item_;
};

}  // namespace brevant::jobs
