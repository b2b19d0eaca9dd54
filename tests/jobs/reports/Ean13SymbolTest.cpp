// The EAN-13 symbol of a job's bar code as a label printer or a PDF job sheet gets it: a
// scanner (zbarimg) reads back the stored digits, the bars are whole printer dots, and a text
// that is not a valid bar code draws nothing.

#include "jobs/reports/Ean13Symbol.h"
#include "jobs/model/JobNumbers.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <random>

namespace bt = brevant::test;
using namespace brevant::jobs;

namespace {

constexpr qreal kMillimetresPerInch = 25.4;

// A white label of 50 × 30 mm at `dpi`, painted in millimetres, with the symbol drawn in
// its 46 × 26 mm inside.
QImage label(int dpi, const QString& digits, bool withDigits, bool* drawn = nullptr)
{
    const qreal dotsPerMm = dpi / kMillimetresPerInch;
    QImage image(int(50 * dotsPerMm), int(30 * dotsPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dotsPerMm * 1000));
    image.setDotsPerMeterY(int(dotsPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(dotsPerMm, dotsPerMm);
    const bool result = drawEan13(painter, QRectF(2, 2, 46, 26), digits, withDigits);
    if (drawn)
        *drawn = result;
    return image;
}

// What zbarimg reads from the files, one line each, in order.
QStringList scanned(const QStringList& files)
{
    const bt::ProcessResult result = bt::runProcess(QStringLiteral("zbarimg"), QStringList{"--raw", "-q"} + files);
    return QString::fromStdString(result.out).split(u'\n', Qt::SkipEmptyParts);
}

// The runs of equal pixels along row `y` between the first and last black pixel: their
// lengths, and whether every pixel there is pure black or pure white.
struct Runs {
    int first = -1;  // where the first bar starts
    std::vector<int> lengths;
    bool onlyBlackAndWhite = true;
};

Runs barRuns(const QImage& image, int y)
{
    Runs runs;
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == qRgb(0, 0, 0)) {
            first = first < 0 ? x : first;
            runs.first = first;
            last = x;
        }
    }
    for (int x = first; x >= 0 && x <= last; ++x) {
        const QRgb pixel = image.pixel(x, y);
        runs.onlyBlackAndWhite = runs.onlyBlackAndWhite && (pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
        if (x == first || pixel != image.pixel(x - 1, y))
            runs.lengths.push_back(0);
        ++runs.lengths.back();
    }
    return runs;
}

bool allWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

}  // namespace

TEST(Ean13Symbol, ScannersReadTheStoredDigitsFromLabels)
{
    bt::TempFolder folder;
    std::mt19937 random(1216);
    QStringList files, codes;
    for (int i = 0; i < 40; ++i) {
        const QString code = i == 0 ? barCodeFor(268435456) : i == 1 ? barCodeFor(0) : newBarCode(random);
        bool drawn = false;
        const QImage image = label(i % 2 == 0 ? 300 : 203, code, i % 3 != 0, &drawn);
        ASSERT_TRUE(drawn) << code.toStdString();
        const QString file = QString::fromStdString((folder / ("label" + std::to_string(i) + ".png")).string());
        ASSERT_TRUE(image.save(file));
        files << file;
        codes << code;
    }
    EXPECT_EQ(scanned(files), codes);
}

TEST(Ean13Symbol, BarsAreWholeDotsOfThePrinter)
{
    for (const int dpi : {203, 300}) {
        const QImage image = label(dpi, barCodeFor(-915532), true);
        // Through the bars, above the digits.
        const Runs runs = barRuns(image, image.height() / 3);
        ASSERT_EQ(runs.lengths.size(), 59u) << dpi << " dpi: 30 bars and the 29 spaces between";
        EXPECT_TRUE(runs.onlyBlackAndWhite) << dpi << " dpi";
        const int module = *std::min_element(runs.lengths.begin(), runs.lengths.end());
        int modules = 0;
        for (const int length : runs.lengths) {
            EXPECT_EQ(length % module, 0) << dpi << " dpi: a run of " << length << " dots, module " << module;
            modules += length / module;
        }
        EXPECT_EQ(modules, 95) << dpi << " dpi";
    }
}

TEST(Ean13Symbol, DigitsStandUnderTheBarsBetweenTheGuards)
{
    for (const bool withDigits : {true, false}) {
        const QImage image = label(300, barCodeFor(2847163), withDigits);
        const int barsRow = image.height() / 3;
        const Runs runs = barRuns(image, barsRow);
        ASSERT_EQ(runs.lengths.size(), 59u);
        std::vector<int> start{runs.first};  // where each run starts, and where the last ends
        for (const int length : runs.lengths)
            start.push_back(start.back() + length);
        // Runs 0-2 are the left guard, 27-31 the centre guard, 56-58 the right guard; the even
        // ones are bars. The digits lie below the bottom of the data bars (run 4 is one).
        int band = barsRow;
        while (band < image.height() && image.pixel(start[4], band) == qRgb(0, 0, 0))
            ++band;
        const auto inRun = [&](int x, int run) { return x >= start[run] && x < start[run + 1]; };
        int leading = 0, left = 0, right = 0, misplaced = 0;
        for (int y = band; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) >= 128 || inRun(x, 0) || inRun(x, 2) || inRun(x, 28) || inRun(x, 30) ||
                    inRun(x, 56) || inRun(x, 58))
                    continue;
                if (x < start[0])
                    ++leading;
                else if (x >= start[3] && x < start[27])
                    ++left;
                else if (x >= start[32] && x < start[56])
                    ++right;
                else
                    ++misplaced;
            }
        }
        EXPECT_EQ(misplaced, 0) << "ink on the guards or beyond the bars";
        if (withDigits) {
            EXPECT_GT(leading, 20) << "the first digit, left of the bars";
            EXPECT_GT(left, 100) << "six digits under the left half";
            EXPECT_GT(right, 100) << "six digits under the right half";
        } else {
            EXPECT_EQ(leading + left + right, 0);
        }
    }
}

TEST(Ean13Symbol, StretchedSymbolFillsTheHeightOfItsAreaAndStillScans)
{
    bt::TempFolder folder;
    const int dpi = 300;
    const qreal dotsPerMm = dpi / kMillimetresPerInch;
    const QRectF area(2, 2, 26, 26);  // a square: a symbol keeping its proportions is far lower
    for (const bool stretched : {false, true}) {
        SCOPED_TRACE(stretched ? "stretched" : "in proportion");
        QImage image(int(30 * dotsPerMm), int(30 * dotsPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(dotsPerMm, dotsPerMm);
            ASSERT_TRUE(drawEan13(painter, area, barCodeFor(2847163), true, stretched));
        }
        int inked = 0;  // rows with ink
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = image.pixel(x, y) != qRgb(255, 255, 255);
            inked += ink;
        }
        const double inkedMm = inked / dotsPerMm;
        if (stretched)
            EXPECT_GT(inkedMm, area.height() - 2);
        else
            EXPECT_LT(inkedMm, area.height() * 0.8);
        const QString file = QString::fromStdString((folder / "square.png").string());
        ASSERT_TRUE(image.save(file));
        EXPECT_EQ(scanned({file}), QStringList{barCodeFor(2847163)});
    }
}

TEST(Ean13Symbol, AJobSheetPdfPrintedAt203DpiScans)
{
    bt::TempFolder folder;
    const QString pdf = QString::fromStdString((folder / "sheet.pdf").string());
    const QString code = barCodeFor(187203411);
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QSizeF(60, 40), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const qreal dotsPerMm = writer.resolution() / kMillimetresPerInch;
        painter.scale(dotsPerMm, dotsPerMm);
        ASSERT_TRUE(drawEan13(painter, QRectF(5, 5, 50, 30), code, true));
    }
    const QString prefix = QString::fromStdString((folder / "sheet").string());
    const bt::ProcessResult raster =
        bt::runProcess(QStringLiteral("pdftoppm"), {"-r", "203", "-png", "-singlefile", pdf, prefix});
    ASSERT_EQ(raster.exitCode, 0) << raster.err;
    EXPECT_EQ(scanned({prefix + ".png"}), QStringList{code});
}

TEST(Ean13Symbol, TextThatIsNotAValidBarCodeDrawsNothing)
{
    for (const char* text : {"4006381333932", "400638133393", "40063813339310", "40063813339a1", "", " 4006381333931",
                             "4006381333931+12"}) {
        bool drawn = true;
        EXPECT_TRUE(allWhite(label(300, QString::fromLatin1(text), true, &drawn))) << '"' << text << '"';
        EXPECT_FALSE(drawn) << '"' << text << '"';
    }
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    EXPECT_FALSE(drawEan13(painter, QRectF(10, 10, 0, 50), "4006381333931", true)) << "an empty area";
    painter.end();
    EXPECT_TRUE(allWhite(image));
}
