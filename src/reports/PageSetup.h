#pragma once

// The paper of a report: A4 or a custom size in millimetres, orientation and margins.

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>

namespace brevant::reports {

struct PageSetup {
    // Width and height in millimetres as the paper is fed (portrait); empty means A4.
    QSizeF customSizeMm;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};

    static PageSetup a4(double marginMm, QPageLayout::Orientation orientation = QPageLayout::Portrait);
    static PageSetup custom(double widthMm, double heightMm, QMarginsF marginsMm = {});

    // Paper size in millimetres as printed, turned for landscape.
    QSizeF paperSizeMm() const;
    // The layout handed to the printer: the whole sheet, since the margins are kept by the
    // report itself and so look the same on every printer.
    QPageLayout pageLayout() const;
};

}  // namespace brevant::reports
