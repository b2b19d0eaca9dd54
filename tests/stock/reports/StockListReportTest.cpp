// The stock list report printed into PDF files and read back: its bands, its rows in the
// list's order and filter, its totals, its pages; and "Print list" on the materials list.

#include "stock/screens/MaterialsScreenSupport.h"

#include "engine/SqlDatabase.h"
#include "stock/reports/StockListReport.h"
#include "support/PdfPages.h"
#include "support/PrintQueue.h"
#include "reports/PrinterList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QUuid>

namespace brevant::test {
namespace {

using stock::MaterialListKind;

class StockListReportTest : public StockScreensTest {
protected:
    StockListReportTest()
    {
        removeAllMaterials();
        addMaterial({.line = "HAIR", .group = "G1", .code = "A-STOCK", .description = "Plain stock item",
                     .price = 2.5, .inStock = 4});
        addMaterial({.line = "HAIR", .group = "G1", .code = "B-NEG", .description = "Oversold item", .price = 6,
                     .inStock = -2});
        addMaterial({.line = "HAIR", .group = "G2", .code = "C-ZERO", .description = "Sold out item", .price = 19.5});
        addMaterial({.line = "SALON", .group = "G3", .code = "D-NONSTOCK", .description = "Service charge",
                     .price = 50, .inStock = 3, .nonStock = true});
        addMaterial({.line = "HAIR", .group = "G2", .code = "E-FREE", .description = "Free sample", .inStock = 7});
        addMaterial({.line = "NAIL", .group = "G1", .code = "F-LONG",
                     .description = "A description long enough to need a second line in its column of the "
                                    "printed list, wrapped between words",
                     .price = 1.25, .inStock = 2});
        addMaterial({.company = 2, .line = "GROOM", .group = "G1", .code = "Z-OTHER", .description = "Other company",
                     .price = 100, .inStock = 100});
    }

    // The report of `list` printed into a PDF; its text, "" when nothing was printed.
    std::string printed(const stock::MaterialListQuery& list, bool expectPages = true)
    {
        engine::SqlDatabase database(dataFolder());
        const auto report = stock::stockListReport(database.folder(), {.iCoyCode = 1, .list = list});
        const std::string pdf = (folder / "stock.pdf").string();
        EXPECT_EQ(report->printToPdf(QString::fromStdString(pdf)), expectPages);
        return expectPages ? pdfText(pdf) : std::string();
    }
};

TEST_F(StockListReportTest, PrintsTheListedItemsInTheListsOrderWithTheirTotals)
{
    const std::string text = printed({.kind = MaterialListKind::AllEntries, .sortOrder = "ASC"});
    EXPECT_TRUE(inOrder(text, {"Printed on : 16/12/2026", "Page :1", "List of items from selection list.", "Code",
                               "Description", "Items in Stock", "Retail Price"}))
        << text;
    EXPECT_TRUE(inOrder(text, {"A-STOCK", "Plain stock item", "4 2.50", "B-NEG", "-2 6.00", "C-ZERO", "0 19.50",
                               "D-NONSTOCK", "3 50.00", "E-FREE", "7 0.00", "F-LONG", "A description long enough",
                               "wrapped between words", "Totals : 16.00 12.50"}))
        << text;
    EXPECT_EQ(text.find("Z-OTHER"), std::string::npos);
    EXPECT_EQ(pdfPageCount((folder / "stock.pdf").string()), 1);
}

TEST_F(StockListReportTest, TheTotalsFollowTheListsFilters)
{
    struct Case {
        const char* name;
        stock::MaterialListQuery list;
        std::vector<std::string> rows;
        std::string totals;
    };
    const Case cases[] = {
        {"descending", {.kind = MaterialListKind::StockByCode, .sortOrder = "DESC"},
         {"F-LONG", "E-FREE", "D-NONSTOCK", "C-ZERO", "B-NEG", "A-STOCK"}, "Totals : 16.00 12.50"},
        {"non-stock only", {.kind = MaterialListKind::AllEntries, .nonStockOnly = true}, {"D-NONSTOCK"},
         "Totals : 3.00 0.00"},
        {"one line by group", {.kind = MaterialListKind::ByGroup, .lineMode = true, .lineCode = "HAIR"},
         {"A-STOCK", "B-NEG"}, "Totals : 11.00 10.00"},
        {"negative and zero only", {.kind = MaterialListKind::DescriptionSearch, .searchText = " sold "},
         {"C-ZERO", "B-NEG"}, "Totals : 0.00 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = printed(c.list);
        std::vector<std::string> expected = c.rows;
        expected.push_back(c.totals);
        EXPECT_TRUE(inOrder(text, expected)) << text;
    }
    // A list without rows prints nothing.
    EXPECT_EQ(printed({.kind = MaterialListKind::CodeSearch, .searchText = "nothing"}, false), "");
}

TEST_F(StockListReportTest, ALongListRunsOverPagesWithTheTitleFirstAndTheTotalsLast)
{
    for (int i = 0; i < 90; ++i)
        addMaterial({.line = "HAIR", .group = "BULK", .code = QStringLiteral("M-%1").arg(i, 3, 10, QLatin1Char('0')),
                     .description = QStringLiteral("Bulk item %1").arg(i), .price = 1, .inStock = 1});
    const std::string text = printed({.kind = MaterialListKind::AllEntries, .sortOrder = "ASC"});
    const std::string pdf = (folder / "stock.pdf").string();
    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(occurrences(text, "List of items from selection list."), 1);
    EXPECT_EQ(occurrences(text, "Totals :"), 1);
    EXPECT_NE(pdfText(pdf, pages).find("Totals : 106.00 102.50"), std::string::npos);
    EXPECT_NE(pdfText(pdf, 2).find("Page :2"), std::string::npos);
    EXPECT_NE(pdfText(pdf, 2).find("Items in Stock"), std::string::npos);
}

TEST_F(MaterialsListTest, PrintListPrintsWhatTheListShowsAndNothingForAnEmptyList)
{
    open();
    const std::string pdf = (folder / "list.pdf").string();
    int printedReports = 0;
    form->printReport = [&](std::unique_ptr<reports::Report> printed) {
        reports::Report& report = *printed;
        ++printedReports;
        EXPECT_EQ(report.caption, QStringLiteral("Stock list"));
        EXPECT_TRUE(report.printToPdf(QString::fromStdString(pdf)));
    };
    typeInto(form->CodeEdit, QStringLiteral("sh-"));
    form->grid->setCurrentIndex(form->grid->model()->index(1, 0));
    form->printButton->click();
    EXPECT_EQ(printedReports, 1);
    EXPECT_EQ(form->grid->currentIndex().row(), 0);
    const std::string text = pdfText(pdf);
    EXPECT_TRUE(inOrder(text, {"SH-COLOUR-250", "SH-ARGAN-250", "Totals : 23.00 571.00"})) << text;
    EXPECT_EQ(occurrences(text, "-250"), 2);

    typeInto(form->CodeEdit, QStringLiteral("nothing"));
    form->printButton->click();
    EXPECT_EQ(printedReports, 1);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(MaterialsListTest, PrintListPrintsOnTheCurrentPrinter)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0)
        return;
    // An item of its own, so that this list is told from others in the queue's output.
    const QString code = "Q" + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
    addMaterial({.line = "HAIR", .group = "TOOLS", .code = code, .description = "Queue check comb", .price = 4,
                 .inStock = 2});
    reports::setCurrentPrinterIndex(queue);
    open();
    typeInto(form->CodeEdit, code);
    ASSERT_EQ(form->grid->model()->rowCount(), 1);
    form->printButton->click();
    const std::filesystem::path output = waitForQueueOutput([&code](const std::filesystem::path& file) {
        return pdfText(file.string()).find(code.toStdString()) != std::string::npos;
    });
    reports::setCurrentPrinterIndex(-1);
    ASSERT_FALSE(output.empty()) << "no list with " << code.toStdString() << " in " << kPrintQueueOutput;
    const std::string text = pdfText(output.string());
    EXPECT_TRUE(inOrder(text, {"List of items from selection list.", code.toStdString(), "Queue check comb"})) << text;
    std::filesystem::remove(output);
}

// With no default printer and no printer chosen, "Print list" asks which printer: Cancel prints
// nothing, a printer chosen prints the list there.
TEST_F(MaterialsListTest, WithoutADefaultPrinterPrintListAsksWhichPrinter)
{
    const int queue = printQueueIndexOrSkip();
    if (queue < 0 || !noDefaultPrinterOrSkip())
        return;
    const QString code = "Q" + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
    addMaterial({.line = "HAIR", .group = "TOOLS", .code = code, .description = "Asked printer comb", .price = 4,
                 .inStock = 2});
    reports::setCurrentPrinterIndex(-1);
    open();
    typeInto(form->CodeEdit, code);
    ASSERT_EQ(form->grid->model()->rowCount(), 1);

    prompts->printerAnswers = {QString()};
    form->printButton->click();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "printer");
    EXPECT_TRUE(prompts->offeredPrinters.contains(kPrintQueueName));

    prompts->printerAnswers = {kPrintQueueName};
    form->printButton->click();
    EXPECT_EQ(prompts->shown.size(), 2u);
    const std::filesystem::path output = waitForQueueOutput([&code](const std::filesystem::path& file) {
        return pdfText(file.string()).find(code.toStdString()) != std::string::npos;
    });
    ASSERT_FALSE(output.empty()) << "no list with " << code.toStdString() << " in " << kPrintQueueOutput;
    EXPECT_NE(pdfText(output.string()).find("Asked printer comb"), std::string::npos);
    std::filesystem::remove(output);
}

}  // namespace
}  // namespace brevant::test
