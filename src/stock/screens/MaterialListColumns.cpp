#include "stock/screens/MaterialListColumns.h"

#include "data/StockTables.h"
#include "ui/common/ScreenColours.h"

namespace brevant::stock {

using namespace data::materials;

std::vector<ui::ListColumn> materialListColumns()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const auto trailingDropped = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    auto text = [&](const char* title, const char* column) {
        return ui::ListColumn{.title = QString::fromLatin1(title),
                              .resultColumn = column,
                              .format = trailingDropped,
                              .colours = materialCellColours};
    };
    auto number = [&](const char* title, const char* column) {
        return ui::ListColumn{.title = QString::fromLatin1(title),
                              .resultColumn = column,
                              .alignment = right,
                              .titleAlignment = right,
                              .format = core::CellFormat::number(QStringLiteral("0.00")),
                              .colours = materialCellColours};
    };
    return {
        text("Stock code", MATCODE),   text("Bar code", BARCODE),       text("Supplier", SUPPCODE),
        text("Group", STKGROUP),       text("Description", MATDESC),    number("Price ", MATPRICE),
        number("In stock", NOITEMS),   text("Alternate code", SRCHNAME),
    };
}

std::vector<std::string> materialRowColumns()
{
    return {MATCODE, BARCODE, SUPPCODE, STKGROUP, MATDESC, MATPRICE, NOITEMS, SRCHNAME, MATACTIVE, ITEMWARN, IMAGELOC};
}

ui::CellColours materialRowColours(const MaterialStockState& item, bool selected)
{
    if (!item.active)
        return {QColor(Qt::yellow), Qt::black};
    if (selected)
        return {ui::kBlue, ui::windowColour()};
    if (item.warnAt == 0 || item.inStock > item.warnAt)
        return {ui::kMoneyGreen, Qt::black};
    return {QColor(Qt::red), Qt::black};
}

ui::CellColours materialCellColours(const ui::QueryListModel& list, const QModelIndex& cell, bool selected)
{
    const int row = cell.row();
    const MaterialStockState item{.active = isActiveMaterial(list, row),
                                  .inStock = list.value(row, NOITEMS).asDouble(),
                                  .warnAt = list.value(row, ITEMWARN).asDouble()};
    return materialRowColours(item, selected);
}

QString materialCode(const ui::QueryListModel& list, int row) { return list.text(row, MATCODE).trimmed(); }

QString materialImageLocation(const ui::QueryListModel& list, int row) { return list.text(row, IMAGELOC).trimmed(); }

bool isActiveMaterial(const ui::QueryListModel& list, int row)
{
    if (row < 0 || row >= list.size())
        return false;
    return list.value(row, MATACTIVE).asInt() != 0;
}

}  // namespace brevant::stock
