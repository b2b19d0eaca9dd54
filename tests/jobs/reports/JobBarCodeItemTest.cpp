// The bar code place of job tickets and sheets, printed into a PDF label and scanned at label
// printer resolutions: a valid stored bar code scans as exactly its digits, a typed code that is
// not one prints as text and no symbol, and an empty one prints nothing.

#include "jobs/reports/JobBarCodeItem.h"
#include "reports/Report.h"
#include "support/PdfPages.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace brevant::test {
namespace {

TEST(JobBarCodeItem, StoredBarCodesPrintAsSymbolTextOrNothing)
{
    struct Case {
        const char* stored;
        bool symbol;
        const char* text;  // what pdftotext reads: a symbol's digits in its three groups
    };
    const Case cases[] = {
        {"4006381333931", true, "4 006381 333931"},
        {" 4006381333931 ", true, "4 006381 333931"},  // blanks of the fixed-width column
        {"4006381333932", false, "4006381333932"},    // a wrong check digit
        {"AB-12/7", false, "AB-12/7"},                // typed by hand
        {"", false, ""},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        for (const int dpi : {203, 300}) {
            SCOPED_TRACE(std::string(c.stored) + " at " + std::to_string(dpi));
            reports::Report report;
            report.page = reports::PageSetup::custom(62, 30.5, {1, 1, 1, 0});
            reports::ReportBand& band = report.addBand(reports::BandKind::Title, 28);
            band.addStaticText({0, 0, 50, 5}, "JOB-1");
            jobs::JobBarCodeItem barCode(band, {2, 6, 56, 20}, true);
            barCode.setBarcode(QString::fromLatin1(c.stored));
            EXPECT_EQ(barCode.drawsSymbol(), c.symbol);
            EXPECT_EQ(barCode.item().visible, std::string(c.stored).find_first_not_of(' ') != std::string::npos);
            const std::string pdf = (folder / "label.pdf").string();
            ASSERT_TRUE(report.printToPdf(QString::fromStdString(pdf)));

            const std::vector<std::string> scanned = pdfBarcodes(pdf, dpi);
            if (c.symbol)
                EXPECT_EQ(scanned, std::vector<std::string>{"4006381333931"});
            else
                EXPECT_TRUE(scanned.empty());
            const std::string text = pdfText(pdf);
            if (*c.text) {
                EXPECT_NE(text.find(c.text), std::string::npos) << text;
            }
            EXPECT_NE(text.find("JOB-1"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace brevant::test
