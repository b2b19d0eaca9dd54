#include "reports/PageSetup.h"

#include <QPageSize>

namespace brevant::reports {

namespace {

QPageSize pageSizeOf(const PageSetup& setup)
{
    if (setup.customSizeMm.isEmpty())
        return QPageSize(QPageSize::A4);
    return QPageSize(setup.customSizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

}  // namespace

PageSetup PageSetup::a4(double marginMm, QPageLayout::Orientation orientation)
{
    PageSetup setup;
    setup.orientation = orientation;
    setup.marginsMm = QMarginsF(marginMm, marginMm, marginMm, marginMm);
    return setup;
}

PageSetup PageSetup::custom(double widthMm, double heightMm, QMarginsF marginsMm)
{
    PageSetup setup;
    setup.customSizeMm = QSizeF(widthMm, heightMm);
    setup.marginsMm = marginsMm;
    return setup;
}

QSizeF PageSetup::paperSizeMm() const
{
    const QSizeF portrait = pageSizeOf(*this).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QPageLayout PageSetup::pageLayout() const
{
    QPageLayout layout(pageSizeOf(*this), orientation, QMarginsF(), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

}  // namespace brevant::reports
