#include "reports/ReportBand.h"

namespace brevant::reports {

ReportItem& ReportBand::add(ItemKind kind, const QRectF& box)
{
    auto item = std::make_unique<ReportItem>();
    item->kind = kind;
    item->box = box;
    items_.push_back(std::move(item));
    return *items_.back();
}

ReportItem& ReportBand::addStaticText(const QRectF& box, const QString& text)
{
    ReportItem& item = add(ItemKind::StaticText, box);
    item.text = text;
    return item;
}

ReportItem& ReportBand::addDataText(const QRectF& box, const std::string& field)
{
    ReportItem& item = add(ItemKind::DataText, box);
    item.field = field;
    return item;
}

ReportItem& ReportBand::addMemo(const QRectF& box, const QStringList& lines, bool stretch)
{
    ReportItem& item = add(ItemKind::MemoText, box);
    item.lines = lines;
    item.stretch = stretch;
    return item;
}

ReportItem& ReportBand::addMemoField(const QRectF& box, const std::string& field, bool stretch)
{
    ReportItem& item = add(ItemKind::MemoText, box);
    item.field = field;
    item.stretch = stretch;
    return item;
}

ReportItem& ReportBand::addImage(const QRectF& box, const QImage& image)
{
    ReportItem& item = add(ItemKind::Image, box);
    item.image = image;
    return item;
}

ReportItem& ReportBand::addDrawing(const QRectF& box, std::function<void(QPainter&, const QRectF&)> paint)
{
    ReportItem& item = add(ItemKind::Drawing, box);
    item.paint = std::move(paint);
    return item;
}

ReportItem& ReportBand::addSystemDate(const QRectF& box, const QString& prefix)
{
    ReportItem& item = add(ItemKind::SystemDate, box);
    item.text = prefix;
    return item;
}

ReportItem& ReportBand::addPageNumber(const QRectF& box, const QString& prefix)
{
    ReportItem& item = add(ItemKind::PageNumber, box);
    item.text = prefix;
    return item;
}

}  // namespace brevant::reports
