#include "reports/RecordedPagesView.h"

#include "reports/PageOutput.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>

namespace brevant::reports {

namespace {

constexpr double kGap = 12;  // between pages and around them, in scene units

class PageItem : public QGraphicsItem {
public:
    PageItem(const QPicture& picture, QSizeF size) : picture_(picture), size_(size) {}

    QRectF boundingRect() const override { return QRectF(QPointF(), size_); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(boundingRect(), Qt::white);
        painter->setPen(Qt::darkGray);
        painter->drawRect(boundingRect());
        // A picture drawn on a device scales from its own resolution to the device's; the view
        // already scales the scene, so that is undone.
        const double scale = double(picture_.logicalDpiY()) / double(painter->device()->logicalDpiY());
        painter->save();
        painter->setClipRect(boundingRect());
        painter->setPen(Qt::black);  // the page starts as a printer's does
        painter->setBrush(Qt::NoBrush);
        painter->scale(scale, scale);
        painter->drawPicture(0, 0, picture_);
        painter->restore();
    }

private:
    const QPicture& picture_;
    QSizeF size_;
};

}  // namespace

RecordedPagesView::RecordedPagesView(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(Qt::gray);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
}

void RecordedPagesView::showPages(const RecordedPages& pages, QSizeF paperMm)
{
    scene()->clear();
    pageCount_ = int(pages.pageCount());
    const double dpi = QPicture().logicalDpiY();
    pageSize_ = paperMm * dpi / 25.4;
    for (int page = 0; page < pageCount_; ++page) {
        auto* item = new PageItem(pages.page(size_t(page)), pageSize_);
        item->setPos(kGap, pageTop(page + 1));
        scene()->addItem(item);
    }
    scene()->setSceneRect(0, 0, pageSize_.width() + 2 * kGap, pageTop(pageCount_ + 1));
    applyFit();
    setCurrentPage(1);
}

double RecordedPagesView::pageTop(int page) const { return kGap + (page - 1) * (pageSize_.height() + kGap); }

int RecordedPagesView::currentPage() const
{
    if (pageCount_ == 0)
        return 0;
    const double middle = mapToScene(viewport()->rect().center()).y();
    return std::clamp(int((middle - kGap) / (pageSize_.height() + kGap)) + 1, 1, pageCount_);
}

void RecordedPagesView::setCurrentPage(int page)
{
    if (pageCount_ == 0)
        return;
    page = std::clamp(page, 1, pageCount_);
    const QPointF top = mapFromScene(QPointF(0, pageTop(page) - kGap));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(top.y()));
}

void RecordedPagesView::fitToWidth()
{
    fit_ = Fit::Width;
    applyFit();
}

void RecordedPagesView::fitWholePage()
{
    fit_ = Fit::WholePage;
    applyFit();
}

void RecordedPagesView::zoomIn()
{
    fit_ = Fit::None;
    scale(1.25, 1.25);
}

void RecordedPagesView::zoomOut()
{
    fit_ = Fit::None;
    scale(0.8, 0.8);
}

void RecordedPagesView::applyFit()
{
    if (pageSize_.isEmpty() || fit_ == Fit::None)
        return;
    const int page = currentPage();
    const QSizeF room = viewport()->size();
    double scale = (room.width() - 4) / (pageSize_.width() + 2 * kGap);
    if (fit_ == Fit::WholePage)
        scale = std::min(scale, (room.height() - 4) / (pageSize_.height() + 2 * kGap));
    setTransform(QTransform::fromScale(scale, scale));
    setCurrentPage(page);
}

void RecordedPagesView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    applyFit();
}

}  // namespace brevant::reports
