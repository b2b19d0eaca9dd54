#include "bookings/reports/BookingReports.h"

#include "data/CompanyContext.h"
#include "bookings/model/BookingReportLookups.h"
#include "staff/model/StaffLookup.h"
#include "core/DateValue.h"
#include "core/TextValue.h"

#include <QLocale>
#include <functional>
#include <vector>

namespace brevant::reports {

namespace {

// The day's counter bookings of the company by arrival time ("hh:mm:ss" text sorts by time),
// those of the same time in record order, so that a list prints the same however the
// statement is run and each arrival time heads its bookings once.
const char* const kDayBookings =
    "SELECT PARTY, ARRIVAL, NOTES, SERVICE, SERVER FROM VRBOOKING "
    "WHERE COYCODE =:iCoyCode AND BOOKDATE =:dtReserve AND TYPE = 'POS' ORDER BY ARRIVAL, _RECNO";
const char* const kReasonBookings =
    "SELECT PARTY, ARRIVAL, NOTES, SERVICE, SERVER FROM VRBOOKING "
    "WHERE COYCODE =:iCoyCode AND SERVICE =:sService AND BOOKDATE =:dtReserve AND TYPE = 'POS' ORDER BY ARRIVAL, _RECNO";
const char* const kStaffBookings =
    "SELECT PARTY, ARRIVAL, NOTES, SERVICE, SERVER FROM VRBOOKING "
    "WHERE COYCODE =:iCoyCode AND SERVER =:sServer AND BOOKDATE =:dtReserve AND TYPE = 'POS' ORDER BY ARRIVAL, _RECNO";

constexpr double kWidthMm = 184.6;  // A4 less the margins
constexpr double kLineMm = 6;
constexpr double kLabelMm = 10;  // where a booking's labels start
constexpr double kValueMm = 35;  // where their values start

QString dayText(const QDate& day)
{
    return QLocale(QLocale::English).toString(day, QStringLiteral("d MMMM yyyy"));
}

// One booking report: its queries, its counter and what it looked up for the booking printing.
class BookingReport : public Report {
public:
    BookingReport(const std::filesystem::path& folder, const BookingReportInput& input, const char* rowQuery)
        : database_(openOwnConnection(folder)), input_(input)
    {
        page = PageSetup::a4(12.7);
        printIfEmpty = true;
        caption = bookingReportCaption();
        printerIndex = input.iPrinter;
        beforePrint = [this, rowQuery](Report&) {
            printedBookings_ = 0;
            engine::SqlParameters parameters;
            data::setCompany(parameters, input_.iCoyCode)
                .set("dtReserve", core::dateValue(input_.dtReserve))
                .set("sService", core::textValue(input_.sService))
                .set("sServer", core::textValue(input_.sServer));
            setDataSet(database_.query(rowQuery, parameters));
        };
    }

    const BookingReportInput& input() const { return input_; }
    engine::SqlDatabase& database() { return database_; }

    ReportBand& addTitle(const std::function<QString()>& secondLine)
    {
        ReportBand& title = addBand(BandKind::Title, 22);
        title.addStaticText({0, 0, kWidthMm, 10}, QStringLiteral("Bookings list")).font =
            QFont(QStringLiteral("Arial"), 16, QFont::Bold);
        ReportItem& line = title.addStaticText({0, 12, kWidthMm, 7}, {});
        line.font = QFont(QStringLiteral("Arial"), 11);
        line.onPrint = [secondLine](ItemPrint& item) { item.text = secondLine(); };
        return title;
    }

    // The booking's lines, one below the other, then its notes, which may stretch the band.
    enum class Line { Name, Arrival, MenuNote, Service, Staff };
    ReportBand& addDetail(const std::vector<Line>& lines)
    {
        const double notesTop = 1 + kLineMm * double(lines.size());
        ReportBand& detail = addBand(BandKind::Detail, notesTop + kLineMm + 3);
        detail.beforePrint = [this](BandPrint& band) { lookUp(band.row); };
        detail.afterPrint = [this](ReportBand&) { ++printedBookings_; };
        double top = 1;
        for (Line line : lines) {
            const QRectF label(kLabelMm, top, kValueMm - kLabelMm, kLineMm);
            const QRectF value(kValueMm, top, kWidthMm - kValueMm, kLineMm);
            switch (line) {
            case Line::Name:
                detail.addStaticText(label, QStringLiteral("Name :"));
                detail.addDataText(value, "PARTY");
                break;
            case Line::Arrival:
                detail.addStaticText(label, QStringLiteral("Arrival : "));
                addArrival(detail, value);
                break;
            case Line::MenuNote:
                computed(detail, value, [this] { return service_.menuNote; });
                break;
            case Line::Service:
                detail.addStaticText(label, QStringLiteral("Service :"));
                computed(detail, value, [this] { return service_.service; });
                break;
            case Line::Staff:
                computed(detail, label.united(value), [this] { return staffLine_; });
                break;
            }
            top += kLineMm;
        }
        detail.addStaticText({kLabelMm, notesTop, kValueMm - kLabelMm, kLineMm}, QStringLiteral("Notes :"));
        detail.addMemoField({kValueMm, notesTop, kWidthMm - kValueMm, kLineMm}, "NOTES");
        return detail;
    }

    ReportBand& addGroupHeader(const char* field)
    {
        ReportBand& group = addBand(BandKind::GroupHeader, 10);
        group.groupExpression = [field](const ReportRow& row) { return row.text(field); };
        return group;
    }

    void addSummary(const QString& label)
    {
        ReportBand& summary = addBand(BandKind::Summary, 12);
        summary.addStaticText({0, 4, 90, kLineMm}, label);
        computed(summary, {90, 4, 30, kLineMm}, [this] { return QString::number(printedBookings_); });
    }

    static void addArrival(ReportBand& band, const QRectF& box)
    {
        band.addDataText(box, "ARRIVAL").onPrint = [](ItemPrint& item) { item.text = reportArrivalTime(item.text); };
    }

    static ReportItem& computed(ReportBand& band, const QRectF& box, std::function<QString()> text)
    {
        ReportItem& item = band.addStaticText(box, {});
        item.onPrint = [text = std::move(text)](ItemPrint& print) { print.text = text(); };
        return item;
    }

    // The service and staff member of the booking about to print.
    void lookUp(const ReportRow& row)
    {
        service_ = bookingServiceLines(database_, input_.iCoyCode, row.text("SERVICE"));
        staffLine_ = bookingStaffLine(database_, row.text("SERVER"));
    }

    const BookingServiceLines& service() const { return service_; }

private:
    engine::SqlDatabase& database_;
    BookingReportInput input_;
    int printedBookings_ = 0;
    BookingServiceLines service_;
    QString staffLine_;
};

using Line = BookingReport::Line;

std::unique_ptr<Report> byDate(const std::filesystem::path& folder, const BookingReportInput& input)
{
    auto report = std::make_unique<BookingReport>(folder, input, kDayBookings);
    const QString day = dayText(input.dtReserve);
    report->addTitle([day] { return QStringLiteral("For bookings on : ") + day; });
    ReportBand& group = report->addGroupHeader("ARRIVAL");
    group.addStaticText({0, 2, 40, kLineMm}, QStringLiteral("Arrival time : "));
    BookingReport::addArrival(group, {40, 2, 100, kLineMm});
    report->addDetail({Line::Name, Line::MenuNote, Line::Service, Line::Staff});
    report->addSummary(QStringLiteral("Total bookings :"));
    return report;
}

std::unique_ptr<Report> byReason(const std::filesystem::path& folder, const BookingReportInput& input)
{
    auto report = std::make_unique<BookingReport>(folder, input, kReasonBookings);
    const QString day = dayText(input.dtReserve);
    report->addTitle([day] { return QStringLiteral("For bookings on : ") + day; });
    ReportBand& group = report->addGroupHeader("SERVICE");
    BookingReport* r = report.get();
    group.beforePrint = [r](BandPrint& band) { r->lookUp(band.row); };
    group.addStaticText({0, 2, 25, kLineMm}, QStringLiteral("Service :"));
    BookingReport::computed(group, {25, 2, kWidthMm - 25, kLineMm}, [r] { return r->service().service; });
    report->addDetail({Line::Name, Line::Arrival, Line::MenuNote, Line::Staff});
    report->addSummary(QStringLiteral("Total bookings for this service :"));
    return report;
}

std::unique_ptr<Report> byStaff(const std::filesystem::path& folder, const BookingReportInput& input)
{
    auto report = std::make_unique<BookingReport>(folder, input, kStaffBookings);
    // The title names the staff member as the report starts printing.
    auto member = std::make_shared<staff::StaffName>();
    BookingReport* r = report.get();
    report->beforePrint = [member, r, listBookings = report->beforePrint](Report& self) {
        *member = staff::findStaffName(r->database(), r->input().sServer).value_or(staff::StaffName{});
        listBookings(self);
    };
    const QString day = dayText(input.dtReserve);
    report->addTitle([day, member] {
        return QStringLiteral("Bookings on : ") + day + QStringLiteral(" for  ") + member->firstName + u' ' +
               member->lastName;
    });
    report->addDetail({Line::Service, Line::Name, Line::Arrival, Line::MenuNote});
    report->addSummary(QStringLiteral("Total bookings for this staff member :"));
    return report;
}

}  // namespace

std::unique_ptr<Report> bookingReport(BookingReportKind kind, const std::filesystem::path& folder,
                                      const BookingReportInput& input)
{
    switch (kind) {
    case BookingReportKind::ByDate: return byDate(folder, input);
    case BookingReportKind::ByReason: return byReason(folder, input);
    case BookingReportKind::ByStaff: return byStaff(folder, input);
    }
    return nullptr;
}

QString bookingReportCaption()
{
    return QStringLiteral("Booking");
}

std::optional<BookingReportKind> bookingReportKindNamed(const QString& name)
{
    if (name == QLatin1String("by-date"))
        return BookingReportKind::ByDate;
    if (name == QLatin1String("by-reason"))
        return BookingReportKind::ByReason;
    if (name == QLatin1String("by-staff"))
        return BookingReportKind::ByStaff;
    return std::nullopt;
}

}  // namespace brevant::reports
