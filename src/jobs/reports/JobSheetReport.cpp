#include "jobs/reports/JobSheetReport.h"

#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/ServiceTables.h"
#include "jobs/reports/JobBarCodeItem.h"
#include "jobs/reports/JobSheetContent.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <functional>

namespace brevant::jobs {

namespace {

using reports::BandKind;
using reports::ItemPrint;
using reports::ReportBand;
using reports::ReportItem;

constexpr double kWidthMm = 190;  // A4 less the margins
constexpr double kLineMm = 6;
constexpr double kRightMm = 105;  // where the right column starts
// The foot of the page as designed: 100 pixels high with the standard notes, 20 without, at
// the 96 dots per inch the sheet was laid out at.
constexpr double kNotesFooterMm = 26.5;
constexpr double kPlainFooterMm = 5.3;
constexpr double kNoteLineMm = 4.5;  // one note in the footer's font, with room to spare

const QString kRuledLine =
    QStringLiteral("[_____________________________________________________________________________]");
const QString kTickBox = QStringLiteral("[ _______ ]");

QFont arial(double points, QFont::Weight weight = QFont::Normal)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

// A line across `box`, a third of a millimetre thick on any printer.
void drawRule(QPainter& painter, const QRectF& box)
{
    const double pixelsPerMm = painter.device()->logicalDpiY() / 25.4;
    painter.setPen(QPen(Qt::black, pixelsPerMm / 3));
    painter.drawLine(QPointF(box.left(), box.top()), QPointF(box.right(), box.top()));
}

QString dateText(const QDate& day) { return day.isValid() ? day.toString(QStringLiteral("d/MM/yyyy")) : QString(); }

class JobSheetReport : public reports::Report {
public:
    JobSheetReport(const std::filesystem::path& folder, const JobSheetInput& input)
        : database_(openOwnConnection(folder)), input_(input)
    {
        page = reports::PageSetup::a4(10);
        printIfEmpty = true;
        caption = jobSheetCaption();
        printerIndex = input.iPrinter;
        addTitle();
        addBody();
        addServiceItems();
        addFooter();
        beforePrint = [this](Report&) { readSheet(); };
    }

private:
    void readSheet()
    {
        sheet_ = readJobSheet(database_, input_);
        setDataSet(sheet_.company);
        barCode_->setBarcode(sheet_.jobText(data::clijobs::CLIJOBNO));
        footer_->heightMm = input_.bIncNotes
                                ? std::max(kNotesFooterMm, 1 + kNoteLineMm * double(sheet_.notes.size()))
                                : kPlainFooterMm;
        notes_->box.setHeight(footer_->heightMm - 1);
        notes_->lines = sheet_.notes;
    }

    // A text made as the sheet prints, wrapped within its box, whose growth pushes down what
    // lies under it rather than being cut.
    ReportItem& text(ReportBand& band, const QRectF& box, std::function<QString(const JobSheetContent&)> make)
    {
        ReportItem& item = band.addMemo(box, {});
        item.onPrint = [this, make = std::move(make)](ItemPrint& print) { print.text = make(sheet_); };
        return item;
    }

    static void rule(ReportBand& band, double topMm)
    {
        band.addDrawing({0, topMm, kWidthMm, 0.5}, drawRule);
    }

    void addTitle()
    {
        ReportBand& title = addBand(BandKind::Title, 25);
        title.addStaticText({0, 0, 38, 9}, QStringLiteral("Job sheet for ")).font = arial(14);
        title.addMemoField({38, 0, 88, 8}, data::qmcntrl::BUSNAME).font = arial(14, QFont::Bold);
        text(title, {0, 11, 126, 7}, jobStateText).font = arial(12, QFont::Bold);
        barCode_ = std::make_unique<JobBarCodeItem>(title, QRectF(130, 0, 60, 22), true);
        rule(title, 24);
    }

    void addBody()
    {
        using namespace data;
        ReportBand& body = addBand(BandKind::Detail, 98);
        const double leftMm = kRightMm - 5;
        const double rightMm = kWidthMm - kRightMm;

        text(body, {0, 0, leftMm, kLineMm}, customerLine);
        body.addStaticText({0, 7, leftMm, kLineMm}, QStringLiteral("Address :"));
        for (int line = 0; line < 3; ++line)
            text(body, {8, 13 + kLineMm * line, leftMm - 8, kLineMm},
                 [line](const JobSheetContent& sheet) { return addressLines(sheet)[size_t(line)]; });
        text(body, {0, 31, leftMm, kLineMm}, [](const JobSheetContent& sheet) {
            return QStringLiteral("Registration: ") + sheet.jobText(clijobs::REGIOID);
        });
        body.addStaticText({0, 37, 22, 7}, QStringLiteral("Priority :"));
        QFont emphasis = arial(12, QFont::Bold);
        emphasis.setUnderline(true);
        text(body, {22, 37, 40, 7}, priorityWord).font = emphasis;

        auto labelled = [](const QString& label, auto value) {
            return [label, value](const JobSheetContent& sheet) { return label + value(sheet); };
        };
        auto jobDate = [](const char* column) {
            return [column](const JobSheetContent& sheet) { return dateText(sheet.jobDate(column)); };
        };
        auto customerField = [](const char* column) {
            return [column](const JobSheetContent& sheet) { return sheet.customerText(column); };
        };
        text(body, {kRightMm, 0, rightMm, kLineMm}, labelled(QStringLiteral("Date opened : "), jobDate(clijobs::STARTDATE)));
        text(body, {kRightMm, 6, rightMm, kLineMm},
             labelled(QStringLiteral("Planned finish : "), jobDate(clijobs::ENDDATE)));
        text(body, {kRightMm, 12, rightMm, kLineMm}, labelled(QStringLiteral("Phone : "), customerField(cliwip::PHONENUM)));
        text(body, {kRightMm, 18, rightMm, kLineMm}, labelled(QStringLiteral("Email : "), customerField(cliwip::EMAILID)));
        text(body, {kRightMm, 24, rightMm, kLineMm}, labelled(QStringLiteral("Mobile : "), customerField(cliwip::DESCR)));
        text(body, {kRightMm, 30, rightMm, kLineMm}, jobCardLine);
        text(body, {kRightMm, 36, rightMm, kLineMm}, [](const JobSheetContent& sheet) {
            return QStringLiteral("Standard service : ") + sheet.jobText(clijobs::REASON);
        });

        const double staffMm = kWidthMm / 3;
        text(body, {0, 45, staffMm - 2, kLineMm}, [](const JobSheetContent& sheet) {
            return staffLine(QStringLiteral("Work by : "), sheet.jobText(clijobs::EMPCODE), sheet.workByName);
        });
        text(body, {staffMm, 45, staffMm - 2, kLineMm}, [](const JobSheetContent& sheet) {
            return staffLine(QStringLiteral("Checked by : "), sheet.jobText(clijobs::CHECKBY), sheet.checkedByName);
        });
        text(body, {2 * staffMm, 45, staffMm, kLineMm}, [](const JobSheetContent& sheet) {
            return staffLine(QStringLiteral("Tested by : "), sheet.jobText(clijobs::TESTBY), sheet.testedByName);
        });

        rule(body, 53);
        body.addStaticText({0, 55, 45, kLineMm}, QStringLiteral("Additional information : "));
        text(body, {45, 55, kWidthMm - 45, kLineMm}, [](const JobSheetContent& sheet) {
            return sheet.hasCustomerAndJob() ? sheet.jobText(clijobs::JOBNOTES) : QString();
        });
        for (int line = 0; line < 4; ++line)
            body.addStaticText({0, 62 + kLineMm * line, kWidthMm, kLineMm}, kRuledLine);

        rule(body, 88);
        body.addStaticText({0, 90, 35, kLineMm}, QStringLiteral("Job description :")).font = arial(10, QFont::Bold);
        text(body, {35, 90, kWidthMm - 35, kLineMm}, [](const JobSheetContent& sheet) {
            return sheet.hasCustomerAndJob() ? sheet.jobText(clijobs::DESC) : QString();
        });
    }

    // One tick line per item of the job's standard service, under the body.
    void addServiceItems()
    {
        ReportBand& items = addBand(BandKind::SubDetail, 7);
        items.subDetailRows = [this](const reports::ReportRow&) { return sheet_.serviceItems; };
        items.addMemoField({10, 0.5, 140, kLineMm}, data::vrmenu::MENDESC);
        items.addStaticText({155, 0.5, 35, kLineMm}, kTickBox);
    }

    void addFooter()
    {
        footer_ = &addBand(BandKind::PageFooter, kPlainFooterMm);
        notes_ = &footer_->addMemo({0, 1, kWidthMm, kPlainFooterMm - 1}, {}, false);
        notes_->font = arial(9);
    }

    engine::SqlDatabase& database_;
    JobSheetInput input_;
    JobSheetContent sheet_;
    std::unique_ptr<JobBarCodeItem> barCode_;
    ReportBand* footer_ = nullptr;
    ReportItem* notes_ = nullptr;
};

}  // namespace

std::unique_ptr<reports::Report> jobSheetReport(const std::filesystem::path& folder, const JobSheetInput& input)
{
    return std::make_unique<JobSheetReport>(folder, input);
}

QString jobSheetCaption() { return QStringLiteral("Job sheet"); }

}  // namespace brevant::jobs
