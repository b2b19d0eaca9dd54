#include "SampleReport.h"

#include <QString>

namespace brevant::test {

using reports::BandKind;
using reports::BandPrint;

engine::SqlResult bookingRows(const std::vector<SampleBooking>& bookings)
{
    engine::SqlResult result;
    result.columns = {"ARRIVAL", "PARTY"};
    for (const SampleBooking& booking : bookings)
        result.rows.push_back({booking.arrival, booking.party});
    return result;
}

std::vector<SampleBooking> manyBookings(int count)
{
    std::vector<SampleBooking> bookings;
    const char* arrivals[] = {"09:30", "10:00", "11:15"};
    for (int i = 1; i <= count; ++i)
        bookings.push_back({arrivals[(i - 1) * 3 / count], QString("Party %1").arg(i, 2, 10, QChar('0')).toStdString()});
    return bookings;
}

SampleReport::SampleReport(std::vector<SampleBooking> bookings)
{
    page = reports::PageSetup::a4(12.7);
    printIfEmpty = true;
    beforePrint = [bookings](reports::Report& report) {
        static_cast<SampleReport&>(report).printedBookings = 0;
        report.setDataSet(bookingRows(bookings));
    };

    ReportBand& header = addBand(BandKind::PageHeader, 10);
    header.addSystemDate({0, 0, 80, 6}, "Printed on : ");
    header.addPageNumber({150, 0, 34, 6}, "Page : ").alignment = Qt::AlignRight | Qt::AlignTop;

    ReportBand& title = addBand(BandKind::Title, 20);
    QFont big("Arial", 16, QFont::Bold);
    title.addStaticText({0, 0, 184, 10}, "Bookings list").font = big;

    addBand(BandKind::ColumnHeader, 8).addStaticText({10, 1, 60, 6}, "Booked party");

    ReportBand& group = addBand(BandKind::GroupHeader, 10);
    group.groupExpression = [](const reports::ReportRow& row) { return row.text("ARRIVAL"); };
    group.addStaticText({0, 2, 40, 6}, "Arrival time : ");
    group.addDataText({40, 2, 40, 6}, "ARRIVAL");

    ReportBand& detail = addBand(BandKind::Detail, 9);
    detail.addStaticText({10, 1, 20, 6}, "Name :");
    detail.addDataText({30, 1, 100, 6}, "PARTY");
    detail.afterPrint = [this](ReportBand&) { ++printedBookings; };
    detail_ = &detail;

    addBand(BandKind::PageFooter, 8).addStaticText({0, 2, 80, 6}, "End of page");

    ReportBand& summary = addBand(BandKind::Summary, 12);
    summary.addStaticText({0, 2, 50, 6}, "Total bookings :");
    summary.addStaticText({50, 2, 30, 6}, "").onPrint = [this](reports::ItemPrint& item) {
        item.text = QString::number(printedBookings);
    };
}

}  // namespace brevant::test
