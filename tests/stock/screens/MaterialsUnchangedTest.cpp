// MATERIALS belongs to the other programs of the series: after every use of the stock list
// screens, its table and index files hold the bytes they held before.

#include "MaterialsScreenSupport.h"

#include "reports/Report.h"
#include "stock/screens/MaterialListColumns.h"
#include "stock/screens/TItemImageForm.h"
#include "support/PictureFiles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <map>

namespace brevant::test {
namespace {

namespace fs = std::filesystem;

// Every file of the materials table (table, memo, index), by name, with its bytes.
std::map<std::string, std::string> materialsFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string stem = entry.path().stem().string();
        std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (stem == "materials")
            files[entry.path().filename().string()] = fileBytes(entry.path());
    }
    return files;
}

TEST_F(MaterialsListTest, NoUseOfTheListItsSearchesPicturesOrPrintingChangesAByteOfMaterials)
{
    fs::create_directories(dataFolder() / "images");
    writePicture(dataFolder() / "images" / "brush.jpg");
    addMaterial({.line = "HAIR", .group = "TOOLS", .code = "AA-BRUSH", .description = "Paddle brush", .price = 30,
                 .inStock = 4, .imageLoc = "C:\\Shop\\images\\brush.jpg"});
    const auto before = materialsFiles(dataFolder());
    ASSERT_EQ(before.size(), 2u);  // the table and its index

    open();
    for (QLineEdit* box : {form->SearchEdit, form->GroupEdit, form->CodeEdit, form->edAltSrch}) {
        typeInto(box, QStringLiteral("a%'"));
        typeInto(box, QStringLiteral("a"));
        box->clear();
    }
    for (int title = 0; title < form->grid->model()->columnCount(); ++title)
        clickTitle(title);
    form->nonStockBox->click();
    form->allItemsBox->click();
    typeInto(form->StockEdit, QStringLiteral("NAIL"));
    form->nonStockBox->click();
    form->allItemsBox->click();

    clickTitle(stock::materialList::StockCode);
    if (codes().front() != QStringLiteral("AA-BRUSH"))
        clickTitle(stock::materialList::StockCode);
    ASSERT_EQ(codes().front(), QStringLiteral("AA-BRUSH"));
    form->imageButton->click();
    ASSERT_NE(form->imageScreen(), nullptr);
    form->imageScreen()->ClearClick();
    form->imageScreen()->exitButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    form->printReport = [&](std::unique_ptr<reports::Report> report) { report->printToPdf(QString::fromStdString((folder / "l.pdf").string())); };
    form->printButton->click();
    prompts->answers = {true};
    typeInto(form->CodeEdit, QStringLiteral("ST-SPRAY"));
    form->selectButton->click();
    EXPECT_TRUE(form->bSelected);
    EXPECT_EQ(form->CodeHolder, QStringLiteral("ST-SPRAY-300"));
    form.reset();

    EXPECT_TRUE(materialsFiles(dataFolder()) == before);
}

}  // namespace
}  // namespace brevant::test
