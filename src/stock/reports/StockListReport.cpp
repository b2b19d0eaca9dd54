#include "stock/reports/StockListReport.h"

#include "data/StockTables.h"
#include "stock/model/StockListSelection.h"
#include "stock/model/StockListTotals.h"

#include <QFont>

namespace brevant::stock {

namespace {

using namespace data::materials;
using reports::BandKind;
using reports::ItemPrint;
using reports::ReportBand;
using reports::ReportItem;

constexpr double kWidthMm = 190;  // A4 less the margins
constexpr double kLineMm = 5.5;
// The columns: code, description (wrapped), units in stock, retail price.
const QRectF kCode(0, 0.5, 40, kLineMm);
const QRectF kDescription(42, 0.5, 88, kLineMm);
const QRectF kInStock(132, 0.5, 26, kLineMm);
const QRectF kPrice(162, 0.5, 28, kLineMm);
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

QString twoDecimals(double value) { return QString::number(value, 'f', 2); }

class StockListReport : public reports::Report {
public:
    StockListReport(const std::filesystem::path& folder, const StockListInput& input)
        : database_(openOwnConnection(folder)), input_(input)
    {
        page = reports::PageSetup::a4(10);
        caption = stockListReportCaption();
        printerIndex = input.iPrinter;
        beforePrint = [this](Report&) {
            totals_ = {};
            MaterialListQuery list = input_.list;
            setDataSet(runMaterialList(database_, input_.iCoyCode, list, stockListColumns()));
        };
        addPageHeader();
        addTitle();
        addColumnHeader();
        addDetail();
        addSummary();
    }

private:
    void addPageHeader()
    {
        ReportBand& header = addBand(BandKind::PageHeader, 9);
        header.addSystemDate({0, 1, 90, kLineMm}, QStringLiteral("Printed on : "));
        header.addPageNumber({kWidthMm - 40, 1, 40, kLineMm}, QStringLiteral("Page :")).alignment = kRight;
    }

    void addTitle()
    {
        ReportBand& title = addBand(BandKind::Title, 12);
        ReportItem& text = title.addStaticText({0, 1, kWidthMm, 8}, QStringLiteral("List of items from selection list."));
        text.font = QFont(QStringLiteral("Arial"), 14, QFont::Bold);
        text.alignment = Qt::AlignHCenter | Qt::AlignTop;
    }

    void addColumnHeader()
    {
        ReportBand& header = addBand(BandKind::ColumnHeader, 8);
        const QFont bold(QStringLiteral("Arial"), 10, QFont::Bold);
        header.addStaticText(kCode, QStringLiteral("Code ")).font = bold;
        header.addStaticText(kDescription, QStringLiteral("Description ")).font = bold;
        ReportItem& inStock = header.addStaticText(kInStock, QStringLiteral("Items in Stock"));
        inStock.font = bold;
        inStock.alignment = kRight;
        ReportItem& price = header.addStaticText(kPrice, QStringLiteral("Retail Price"));
        price.font = bold;
        price.alignment = kRight;
    }

    void addDetail()
    {
        ReportBand& detail = addBand(BandKind::Detail, kLineMm + 1);
        // The totals count each row once, as it prints.
        detail.beforePrint = [this](reports::BandPrint& band) {
            addToTotals(totals_, {.noItems = band.row.value(NOITEMS).asDouble(),
                                  .price = band.row.value(MATPRICE).asDouble(),
                                  .nonStock = band.row.value(NONSTOCK).asInt() == 1});
        };
        detail.addDataText(kCode, MATCODE);
        detail.addMemoField(kDescription, MATDESC);
        ReportItem& inStock = detail.addDataText(kInStock, NOITEMS);
        inStock.alignment = kRight;
        inStock.onPrint = [](ItemPrint& item) { item.text = QString::number(item.row.value(NOITEMS).asDouble()); };
        ReportItem& price = detail.addDataText(kPrice, MATPRICE);
        price.alignment = kRight;
        price.onPrint = [](ItemPrint& item) { item.text = twoDecimals(item.row.value(MATPRICE).asDouble()); };
    }

    void addSummary()
    {
        ReportBand& summary = addBand(BandKind::Summary, 12);
        const QFont bold(QStringLiteral("Arial"), 10, QFont::Bold);
        summary.addStaticText({kDescription.left(), 4, 40, kLineMm}, QStringLiteral("Totals :")).font = bold;
        ReportItem& items = summary.addStaticText(kInStock.translated(0, 3.5), {});
        items.alignment = kRight;
        items.font = bold;
        items.onPrint = [this](ItemPrint& item) { item.text = twoDecimals(totals_.dTotItems); };
        ReportItem& value = summary.addStaticText(kPrice.translated(0, 3.5), {});
        value.alignment = kRight;
        value.font = bold;
        value.onPrint = [this](ItemPrint& item) { item.text = twoDecimals(totals_.dTotValue); };
    }

    engine::SqlDatabase& database_;
    StockListInput input_;
    StockListTotals totals_;
};

}  // namespace

std::unique_ptr<reports::Report> stockListReport(const std::filesystem::path& folder, const StockListInput& input)
{
    return std::make_unique<StockListReport>(folder, input);
}

QString stockListReportCaption() { return QStringLiteral("Stock list"); }

}  // namespace brevant::stock
