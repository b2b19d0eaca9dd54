// Reports printed into PDF files and read back with pdftotext and pdfinfo.

#include "support/PdfPages.h"
#include "SampleReport.h"

#include "support/TempFolder.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace brevant::test {
namespace {

using reports::BandKind;
using reports::BandPrint;
using reports::ItemPrint;
using reports::Report;

class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override { core::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 0))); }
    void TearDown() override { core::setNow({}); }

    std::string print(Report& report)
    {
        const std::string path = (folder / "report.pdf").string();
        EXPECT_TRUE(report.printToPdf(QString::fromStdString(path)));
        return path;
    }

    TempFolder folder;
};

std::vector<std::string> partyNames(int from, int to)
{
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
        names.push_back(QString("Party %1").arg(i, 2, 10, QChar('0')).toStdString());
    return names;
}

TEST_F(ReportPdfTest, SampleReportRunsOverTwoPagesWithGroupsPageNumbersAndSummary)
{
    SampleReport report(manyBookings(30));
    const std::string pdf = print(report);

    ASSERT_EQ(pdfPageCount(pdf), 2);
    const std::string first = pdfText(pdf, 1);
    const std::string second = pdfText(pdf, 2);

    // Page header, column header and page footer on every page; the header with the program's
    // date and the page's own number, the title between page header and column header.
    EXPECT_TRUE(inOrder(first, {"Printed on : 14/03/2026", "Page : 1", "Bookings list", "Booked party", "Party 01",
                                "End of page"}))
        << first;
    EXPECT_TRUE(inOrder(second, {"Printed on : 14/03/2026", "Page : 2", "Booked party", "Party 30",
                                 "Total bookings", "End of page"}))
        << second;
    for (const std::string& page : {first, second}) {
        EXPECT_EQ(occurrences(page, "Booked party"), 1);
        EXPECT_EQ(occurrences(page, "End of page"), 1);
    }
    EXPECT_EQ(occurrences(first + second, "Page : 2"), 1);
    // Title on the first page only, summary on the last page only, counting every detail band.
    EXPECT_EQ(occurrences(second, "Bookings list"), 0);
    EXPECT_EQ(occurrences(first, "Total bookings"), 0);
    EXPECT_NE(second.find("Total bookings : 30"), std::string::npos) << second;

    // Every booking once, in order, each group header before its rows, the run crossing the page.
    const std::string all = pdfText(pdf);
    for (const std::string& name : partyNames(1, 30))
        EXPECT_EQ(occurrences(all, name), 1) << name;
    EXPECT_TRUE(inOrder(all, {"Arrival time : 09:30", "Party 01", "Party 10", "Arrival time : 10:00", "Party 11",
                              "Party 20", "Arrival time : 11:15", "Party 21", "Party 30", "Total bookings"}))
        << all;
    EXPECT_EQ(occurrences(all, "Arrival time"), 3);
    EXPECT_NE(first.find("Party 01"), std::string::npos);
    EXPECT_NE(second.find("Party 30"), std::string::npos);
}

TEST_F(ReportPdfTest, GroupHeaderPrintsWheneverTheValueDiffersFromThePreviousRow)
{
    SampleReport report(std::vector<SampleBooking>{{"09:30", "Ann"}, {"09:30", "Bob"}, {"10:00", "Cid"}, {"09:30", "Dot"}});
    const std::string all = pdfText(print(report));

    EXPECT_EQ(occurrences(all, "Arrival time"), 3) << all;
    EXPECT_TRUE(inOrder(all, {"09:30", "Ann", "Bob", "10:00", "Cid", "09:30", "Dot", "Total bookings : 4"})) << all;
}

TEST_F(ReportPdfTest, GroupHeaderMovesToTheNextPageUnlessItsFirstRowFitsUnderIt)
{
    // Page one's body runs from 50.7 mm (page header, title, column header) to 276.3 mm (the
    // footer); after the first group header Ann's band leaves `roomMm` for Bob's group header
    // (10 mm) and Bob (9 mm).
    const struct {
        double roomMm;
        int bobsHeaderPage;
    } cases[] = {
        {12, 2},  // the header alone would fit
        {20, 1},  // header and row fit
        {8, 2},   // not even the header fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roomMm);
        SampleReport report(std::vector<SampleBooking>{{"09:30", "Ann"}, {"10:00", "Bob"}});
        report.detail().beforePrint = [&c](BandPrint& band) {
            band.band.heightMm = band.row.text("PARTY") == "Ann" ? 276.3 - 60.7 - c.roomMm : 9;
        };
        const std::string pdf = print(report);
        ASSERT_EQ(pdfPageCount(pdf), 2);
        const std::string bobsPage = pdfText(pdf, c.bobsHeaderPage);
        EXPECT_TRUE(inOrder(bobsPage, {"Arrival time : 10:00", "Bob"})) << bobsPage;
        EXPECT_NE(pdfText(pdf, 1).find("Ann"), std::string::npos);
        EXPECT_EQ(occurrences(pdfText(pdf), "Arrival time"), 2);
    }
}

TEST_F(ReportPdfTest, EmptyDataSetPrintsTitleAndSummaryOnlyWhenAsked)
{
    struct Case {
        bool printIfEmpty;
        bool printed;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.printIfEmpty);
        SampleReport report(std::vector<SampleBooking>{});
        report.printIfEmpty = c.printIfEmpty;
        const std::string path = (folder / "empty.pdf").string();
        std::filesystem::remove(path);

        EXPECT_EQ(report.printToPdf(QString::fromStdString(path)), c.printed);
        EXPECT_EQ(std::filesystem::exists(path), c.printed);
        if (c.printed) {
            EXPECT_EQ(pdfPageCount(path), 1);
            const std::string all = pdfText(path);
            EXPECT_TRUE(inOrder(all, {"Page : 1", "Bookings list", "Total bookings : 0"})) << all;
            EXPECT_EQ(occurrences(all, "Arrival time"), 0);
            EXPECT_EQ(occurrences(all, "Name :"), 0);
        }
    }
}

// A numbered text of `count` words, "w001 w002 ...", long enough to need many lines.
QString numberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QString("w%1").arg(i, 3, 10, QChar('0'));
    return words.join(' ');
}

TEST_F(ReportPdfTest, StretchingMemoWrapsAtBlanksAndCarriesOnAcrossThePageBreak)
{
    // Twenty bookings fill most of the first page; the notes of the next one need about half
    // a page, so its band starts on page one and finishes on page two.
    std::vector<SampleBooking> bookings = manyBookings(20);
    for (auto& booking : bookings)
        booking.arrival = "09:30";
    bookings.push_back({"09:30", "Long notes"});
    bookings.push_back({"09:30", "After notes"});
    SampleReport report(bookings);
    const QString notes = numberedWords(400);
    ReportBand& detail = report.detail();
    detail.addMemo({30, 7, 100, 1}, {}).onPrint = [&](ItemPrint& item) {
        if (item.row.text("PARTY") == "Long notes")
            item.text = notes;
    };

    const std::string pdf = print(report);
    ASSERT_EQ(pdfPageCount(pdf), 2);
    const std::string first = pdfText(pdf, 1);
    const std::string second = pdfText(pdf, 2);

    // The band starts on page one and its notes carry on on page two, none lost or doubled.
    EXPECT_TRUE(inOrder(first, {"Party 20", "Long notes", "w001"})) << first;
    EXPECT_NE(second.find("w400"), std::string::npos) << second;
    EXPECT_EQ(occurrences(first, "w400"), 0);
    const std::string all = first + second;
    for (int i = 1; i <= 400; ++i)
        ASSERT_EQ(occurrences(all, QString("w%1").arg(i, 3, 10, QChar('0')).toStdString()), 1) << i;
    // The cut runs between lines: on page one no line reaches into the page footer, and on page
    // two the notes carry on right under the column header.
    const double ptPerMm = 72 / 25.4;
    const double footerTop = (297 - 12.7 - 8) * ptPerMm;
    for (const PdfWord& word : pdfWords(pdf, 1)) {
        if (word.text != "End" && word.text != "of" && word.text != "page") {
            EXPECT_LE(word.box.bottom(), footerTop + 0.5) << word.text;
        }
    }
    for (const PdfWord& word : pdfWords(pdf, 2)) {
        if (word.text.starts_with("w")) {
            EXPECT_GE(word.box.top(), (12.7 + 10 + 8) * ptPerMm - 0.5) << word.text;
        }
    }
    // The next booking prints below the end of the notes.
    EXPECT_TRUE(inOrder(second, {"w400", "After notes", "Total bookings : 22"})) << second;
    // Wrapped at blanks within its 100 mm: many short lines of whole words.
    int memoLines = 0;
    for (const QString& line : QString::fromStdString(all).split('\n')) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || !QRegularExpression("^w\\d{3}$").match(words.first()).hasMatch())
            continue;
        ++memoLines;
        EXPECT_LE(words.size(), 16) << line.toStdString();
        for (const QString& word : words)
            EXPECT_EQ(word.size(), 4) << line.toStdString();
    }
    EXPECT_GE(memoLines, 400 / 16);
}

TEST_F(ReportPdfTest, StretchingMemoPushesDownTheItemsUnderItAndNotThoseBesideIt)
{
    Report report;
    ReportBand& title = report.addBand(BandKind::Title, 12);
    title.addMemo({0, 0, 60, 5}, {numberedWords(60)});
    title.addStaticText({0, 6, 60, 5}, "Under");
    title.addStaticText({100, 6, 60, 5}, "Beside");
    report.addBand(BandKind::Summary, 6).addStaticText({0, 0, 60, 5}, "Next");

    const std::string pdf = print(report);
    std::map<std::string, QRectF> boxes;
    for (const PdfWord& word : pdfWords(pdf, 1))
        boxes[word.text] = word.box;
    ASSERT_EQ(boxes.count("w060"), 1u);
    ASSERT_EQ(boxes.count("Under"), 1u);
    const double ptPerMm = 72 / 25.4;
    // The memo needs many lines: what lies under it follows its last line, in order.
    EXPECT_GT(boxes["w060"].top(), (10 + 12) * ptPerMm);
    EXPECT_GE(boxes["Under"].top(), boxes["w060"].bottom());
    EXPECT_GE(boxes["Next"].top(), boxes["Under"].bottom());
    // Beside the memo nothing moves.
    EXPECT_NEAR(boxes["Beside"].top(), (10 + 6) * ptPerMm, 2);
}

TEST_F(ReportPdfTest, MemoThatDoesNotStretchKeepsToItsBox)
{
    SampleReport report(std::vector<SampleBooking>{{"09:30", "Ann"}});
    ReportBand& detail = report.detail();
    detail.addMemo({30, 7, 60, 12}, {numberedWords(200)}, false);

    const std::string all = pdfText(print(report));
    EXPECT_NE(all.find("w001"), std::string::npos) << all;
    EXPECT_EQ(occurrences(all, "w200"), 0) << all;
    EXPECT_EQ(pdfPageCount((folder / "report.pdf").string()), 1);
}

TEST_F(ReportPdfTest, PrintEventsChangeTextsHideItemsAndBandsAndChangeHeights)
{
    SampleReport report(std::vector<SampleBooking>{{"09:30", "Ann"}, {"09:30", "Bob"}, {"09:30", "Cid"}, {"09:30", "Dot"}});
    ReportBand& detail = report.detail();
    detail.beforePrint = [](BandPrint& band) {
        const QString party = band.row.text("PARTY");
        band.print = party != "Bob";
        // Cid's band takes most of a page, which pushes Dot over the page break.
        band.band.heightMm = party == "Cid" ? 200 : 9;
        band.band.items()[0]->visible = party != "Dot";  // Dot prints without the "Name :" label
    };
    detail.items()[1]->onPrint = [](ItemPrint& item) { item.text = "<" + item.text.toUpper() + ">"; };

    const std::string pdf = print(report);
    ASSERT_EQ(pdfPageCount(pdf), 2);
    const std::string first = pdfText(pdf, 1);
    const std::string second = pdfText(pdf, 2);
    EXPECT_TRUE(inOrder(first, {"Name :", "<ANN>", "Name :", "<CID>"})) << first;
    EXPECT_EQ(occurrences(first + second, "BOB"), 0);
    EXPECT_NE(second.find("<DOT>"), std::string::npos) << second;
    EXPECT_EQ(occurrences(second, "Name :"), 0) << second;
    // Bob's band was not printed, so the counter in its after-print event did not count it.
    EXPECT_NE(second.find("Total bookings : 3"), std::string::npos) << second;
}

TEST_F(ReportPdfTest, SubDetailPrintsItsOwnRowsUnderEachMasterRow)
{
    SampleReport report(std::vector<SampleBooking>{{"09:30", "Ann"}, {"10:00", "Bob"}, {"11:00", "Cid"}});
    ReportBand& items = report.addBand(BandKind::SubDetail, 7);
    items.subDetailRows = [](const reports::ReportRow& master) {
        engine::SqlResult rows;
        rows.columns = {"ITEM"};
        if (master.text("PARTY") != "Bob")
            for (const char* item : {"wash", "cut"})
                rows.rows.push_back({master.text("PARTY").toStdString() + " " + item});
        return rows;
    };
    items.addDataText({20, 1, 80, 5}, "ITEM");

    const std::string all = pdfText(print(report));
    EXPECT_TRUE(inOrder(all, {"Ann", "Ann wash", "Ann cut", "Bob", "Cid", "Cid wash", "Cid cut", "Total bookings : 3"}))
        << all;
    EXPECT_EQ(occurrences(all, "Bob "), 0) << all;
}

TEST_F(ReportPdfTest, ImageItemPrintsUnlessItsBandHidesIt)
{
    QImage bars(95, 40, QImage::Format_RGB32);
    bars.fill(Qt::white);
    for (int x = 0; x < bars.width(); x += 3)
        for (int y = 0; y < bars.height(); ++y)
            bars.setPixel(x, y, qRgb(0, 0, 0));
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        SampleReport report(std::vector<SampleBooking>{{"09:30", "Ann"}});
        ReportBand& title = *report.bands()[1];
        ASSERT_EQ(title.kind(), BandKind::Title);
        reports::ReportItem& image = title.addImage({140, 0, 40, 17}, bars);
        title.beforePrint = [&image, shown](BandPrint&) { image.visible = shown; };

        const std::string pdf = print(report);
        const auto images = pdfImageSizes(pdf);
        ASSERT_EQ(images.size(), shown ? 1u : 0u);
        if (shown) {
            EXPECT_EQ(images[0], bars.size());
        }
        EXPECT_NE(pdfText(pdf).find("Bookings list"), std::string::npos);
    }
}

TEST_F(ReportPdfTest, DrawingIsHandedItsBoxOnThePageAndTurnsWithItsItem)
{
    // Where the painter maps the box handed to the drawing, in millimetres from the page's top left.
    struct Case {
        int turnDegrees;
        QSizeF handedSizeMm;
    };
    const double margin = 10;
    const QRectF placeMm(20, 5, 30, 12);
    for (const Case c : {Case{0, {30, 12}}, Case{270, {12, 30}}, Case{90, {12, 30}}}) {
        SCOPED_TRACE(c.turnDegrees);
        Report report;
        report.page = reports::PageSetup::a4(margin);
        ReportBand& title = report.addBand(BandKind::Title, 20);
        QRectF handed;
        QRectF onPageMm;
        reports::ReportItem& drawing = title.addDrawing(placeMm, [&](QPainter& painter, const QRectF& box) {
            handed = box;
            const double pixelsPerMm = painter.device()->logicalDpiX() / 25.4;
            const QRectF device = painter.transform().mapRect(box);
            onPageMm = QRectF(device.topLeft() / pixelsPerMm, device.size() / pixelsPerMm);
            painter.fillRect(box, Qt::black);
        });
        drawing.turnDegrees = c.turnDegrees;
        print(report);
        const double pixelsPerMm = handed.width() / c.handedSizeMm.width();
        EXPECT_NEAR(handed.height() / pixelsPerMm, c.handedSizeMm.height(), 0.01);
        EXPECT_NEAR(onPageMm.left(), margin + placeMm.left(), 0.05);
        EXPECT_NEAR(onPageMm.top(), margin + placeMm.top(), 0.05);
        EXPECT_NEAR(onPageMm.width(), placeMm.width(), 0.05);
        EXPECT_NEAR(onPageMm.height(), placeMm.height(), 0.05);
    }
}

TEST_F(ReportPdfTest, TextTurnedBy270DegreesReadsDownItsTallBox)
{
    Report report;
    report.page = reports::PageSetup::custom(38.1, 90.75, {1, 1, 1, 0});
    ReportBand& detail = report.addBand(BandKind::Title, 80);
    reports::ReportItem& code = detail.addStaticText({5, 2, 8, 60}, "JOB-00042");
    code.turnDegrees = 270;
    const std::string pdf = print(report);
    EXPECT_NE(pdfText(pdf).find("JOB-00042"), std::string::npos);
    const auto words = pdfWords(pdf, 1);
    ASSERT_EQ(words.size(), 1u);
    const double ptPerMm = 72 / 25.4;
    // Read from top to bottom: a word taller than wide, within the item's column of the page.
    EXPECT_GT(words[0].box.height(), 3 * words[0].box.width());
    EXPECT_GE(words[0].box.left(), 6 * ptPerMm - 0.5);
    EXPECT_LE(words[0].box.right(), 14 * ptPerMm + 0.5);
}

TEST_F(ReportPdfTest, MemoTurnedBy270DegreesWrapsDownItsBoxAndIsCutAcrossIt)
{
    Report report;
    report.page = reports::PageSetup::custom(38.1, 90.75, {1, 1, 1, 0});
    ReportBand& detail = report.addBand(BandKind::Title, 80);
    // Lines of 40 mm, of which two fit across the 8 mm of the box; the rest is cut.
    reports::ReportItem& memo = detail.addMemo(
        {10, 2, 8, 40}, {"alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike november oscar"},
        true);
    memo.font = QFont("Arial", 8);
    memo.turnDegrees = 270;
    const std::string pdf = print(report);
    const auto words = pdfWords(pdf, 1);
    ASSERT_GE(words.size(), 4u);
    const double ptPerMm = 72 / 25.4;
    const QRectF box(11 * ptPerMm, 3 * ptPerMm, 8 * ptPerMm, 40 * ptPerMm);
    for (const auto& word : words) {
        SCOPED_TRACE(word.text);
        EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box));
        EXPECT_GT(word.box.height(), word.box.width());
    }
    // The first line at the right of the box, reading down; the second to its left.
    EXPECT_EQ(words.front().text, "alpha");
    EXPECT_GT(words.front().box.left(), words.back().box.right());
    EXPECT_EQ(pdfText(pdf).find("oscar"), std::string::npos);
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(ReportPdfTest, PageSizeOrientationAndMarginsReachThePaper)
{
    struct Case {
        const char* name;
        reports::PageSetup page;
        QSizeF points;
    };
    const double ptPerMm = 72 / 25.4;
    const Case cases[] = {
        {"A4 portrait", reports::PageSetup::a4(12.7), {595.3, 841.9}},
        {"A4 landscape", reports::PageSetup::a4(25, QPageLayout::Landscape), {841.9, 595.3}},
        {"label 62 x 30.5", reports::PageSetup::custom(62, 30.5, {1, 1, 1, 0}), {62 * ptPerMm, 30.5 * ptPerMm}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        report.page = c.page;
        report.addBand(BandKind::Title, 8).addStaticText({0, 0, 40, 6}, "Marker");
        const std::string pdf = print(report);
        const QSizeF size = pdfPageSize(pdf);
        EXPECT_NEAR(size.width(), c.points.width(), 1.0);
        EXPECT_NEAR(size.height(), c.points.height(), 1.0);
        // Text starts at the left margin (allowing for the glyph's own side bearing).
        const auto words = pdfWords(pdf, 1);
        ASSERT_EQ(words.size(), 1u);
        EXPECT_EQ(words[0].text, "Marker");
        EXPECT_NEAR(words[0].box.left(), c.page.marginsMm.left() * ptPerMm, 1.5);
        EXPECT_GE(words[0].box.top(), c.page.marginsMm.top() * ptPerMm - 0.5);
    }
}

}  // namespace
}  // namespace brevant::test
