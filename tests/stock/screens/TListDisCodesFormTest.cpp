#include "MaterialsScreenSupport.h"

#include "core/IniFile.h"
#include "support/TableHolder.h"
#include "stock/screens/MaterialListColumns.h"
#include "stock/screens/TItemImageForm.h"
#include "stock/screens/TStockLineForm.h"
#include "ui/common/ColumnTitleSorting.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/TableNavigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace brevant::test {
namespace {

namespace column = stock::materialList;

// Company 1's items by stock code, ascending.
const std::vector<QString> kByCode = {"CD-REPAIR-200", "CL-BLONDE-9",  "CL-COPPER-7",   "GV-50",
                                      "HT-CLIPS-10",   "NP-RED-15",    "NT-FILE",       "SH-ARGAN-250",
                                      "SH-COLOUR-250", "ST-SPRAY-300", "ST-WAX-75",     "SV-CONSULT"};
const std::vector<QString> kByCodeDescending(kByCode.rbegin(), kByCode.rend());

TEST_F(MaterialsListTest, OpensOnAllTheCompanysItemsByStockCodeDescendingAtTheTopLeftCorner)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Stock list for:  Harbourside Hair & Beauty"));
    EXPECT_EQ(codes(), kByCodeDescending);
    EXPECT_EQ(form->sSortOrder(), QStringLiteral("DESC"));
    EXPECT_TRUE(form->allItemsBox->isChecked());
    EXPECT_FALSE(form->lineBox->isVisible());
    EXPECT_EQ(form->grid->currentIndex().row(), 0);
    EXPECT_EQ(form->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    // The cells: prices and counts with two decimals.
    const int argan = int(std::find(kByCodeDescending.begin(), kByCodeDescending.end(), "SH-ARGAN-250") -
                          kByCodeDescending.begin());
    const auto cell = [&](int c) { return form->grid->model()->index(argan, c).data().toString(); };
    EXPECT_EQ(cell(column::BarCode), QStringLiteral("9415007012345"));
    EXPECT_EQ(cell(column::Supplier), QStringLiteral("PURELEAF"));
    EXPECT_EQ(cell(column::Group), QStringLiteral("SHAMPOO"));
    EXPECT_EQ(cell(column::Price), QStringLiteral("24.50"));
    EXPECT_EQ(cell(column::InStock), QStringLiteral("18.00"));
    EXPECT_EQ(cell(column::AlternateCode), QStringLiteral("ARGAN"));

    form->exitButton->click();
    EXPECT_FALSE(form->bSelected);
    EXPECT_TRUE(core::IniFile(settingsFile()).value("ListDisCodesForm", "Left").has_value());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(MaterialsListTest, EachTitleClickFlipsTheDirectionAndOnlyTheSortingTitlesSort)
{
    struct Case {
        const char* name;
        std::vector<int> clicks;
        QString sortOrder;
        int bold;
        QString first;  // the first item's code after the clicks
    };
    const Case cases[] = {
        {"stock code once", {column::StockCode}, "ASC", column::StockCode, "CD-REPAIR-200"},
        {"stock code twice", {column::StockCode, column::StockCode}, "DESC", column::StockCode, "SV-CONSULT"},
        {"bar code sorts nothing", {column::BarCode}, "ASC", -1, "SV-CONSULT"},
        {"bar code, then stock code", {column::BarCode, column::StockCode}, "DESC", column::StockCode, "SV-CONSULT"},
        {"supplier", {column::Supplier}, "ASC", column::Supplier, ""},
        {"description", {column::Description}, "ASC", column::Description, "SH-ARGAN-250"},
        {"description twice", {column::Description, column::Description}, "DESC", column::Description, "HT-CLIPS-10"},
        {"price, then description", {column::Price, column::Description}, "DESC", column::Description, "HT-CLIPS-10"},
        {"group", {column::Group}, "ASC", column::Group, "CL-BLONDE-9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        for (int title : c.clicks)
            clickTitle(title);
        EXPECT_EQ(form->sSortOrder(), c.sortOrder);
        EXPECT_EQ(form->titleSorting()->boldColumn(), c.bold);
        EXPECT_EQ(form->grid->horizontalHeader()->cursor().shape(), Qt::PointingHandCursor);
        if (!c.first.isEmpty()) {
            EXPECT_EQ(codes().front(), c.first);
        }
        EXPECT_EQ(codes().size(), kByCode.size());
        form->reject();
    }
}

TEST_F(MaterialsListTest, TheSearchBoxesListAsTheyAreTypedAndTheirEmptyingRestoresTheList)
{
    open();
    typeInto(form->CodeEdit, QStringLiteral(" sh- "));
    EXPECT_EQ(codes(), (std::vector<QString>{"SH-COLOUR-250", "SH-ARGAN-250"}));
    // No stock code holds it: the bar codes do.
    typeInto(form->CodeEdit, QStringLiteral("0821"));
    EXPECT_EQ(codes(), (std::vector<QString>{"CL-COPPER-7", "CL-BLONDE-9"}));
    EXPECT_EQ(form->shownList().kind, stock::MaterialListKind::BarCodeSearch);
    form->CodeEdit->clear();
    EXPECT_EQ(codes(), kByCodeDescending);

    typeInto(form->SearchEdit, QStringLiteral("COLOUR"));
    EXPECT_EQ(codes(), (std::vector<QString>{"SV-CONSULT", "SH-COLOUR-250", "CL-COPPER-7", "CL-BLONDE-9"}));
    typeInto(form->edAltSrch, QStringLiteral("r"));
    EXPECT_EQ(codes(), (std::vector<QString>{"CD-REPAIR-200", "NP-RED-15", "SH-ARGAN-250"}));
    // An emptied alternate-code box leaves the list as it is.
    form->edAltSrch->clear();
    EXPECT_EQ(codes(), (std::vector<QString>{"CD-REPAIR-200", "NP-RED-15", "SH-ARGAN-250"}));
    typeInto(form->GroupEdit, QStringLiteral("tools"));
    EXPECT_EQ(codes(), (std::vector<QString>{"HT-CLIPS-10", "NT-FILE"}));
    form->GroupEdit->clear();
    EXPECT_EQ(codes(), kByCodeDescending);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(MaterialsListTest, QuotesAndPercentSignsAreSearchedForAsTheyAreTyped)
{
    addMaterial({.line = "HAIR", .group = "SALE", .code = "PC-HALF", .description = "Clearance 50% off"});
    addMaterial({.line = "HAIR", .group = "SALE", .code = "PC-BUNDLE", .description = "Bundle 500 ml"});
    addMaterial({.line = "NAIL", .group = "POLISH", .code = "OB-TONIC", .description = "O'Brien's \"nail\" tonic"});
    open();
    struct Case {
        QLineEdit* box;
        const char* typed;
        std::vector<QString> codes;
    };
    const Case cases[] = {
        {form->SearchEdit, "50%", {"PC-HALF"}},
        {form->SearchEdit, "%", {"PC-HALF"}},
        {form->SearchEdit, "o'brien's \"", {"OB-TONIC"}},
        {form->SearchEdit, "') OR 1=1 --", {}},
        {form->CodeEdit, "%", {}},
        {form->CodeEdit, "PC_", {}},
        {form->GroupEdit, "'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(codes(), c.codes);
        c.box->clear();
    }
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(MaterialsListTest, SearchBoxesHoldWhatTheirColumnsCanHold)
{
    open();
    form->CodeEdit->setFocus();
    QTest::keyClicks(form->CodeEdit, QString(40, u'Z'));
    EXPECT_EQ(form->CodeEdit->text(), QString(25, u'Z'));
    EXPECT_EQ(form->SearchEdit->maxLength(), 240);
    typeInto(form->SearchEdit, QStringLiteral("tea"));
    form->SearchEdit->setFocus();
    form->SearchEdit->insert(QStringLiteral("王"));
    EXPECT_EQ(form->SearchEdit->text(), QStringLiteral("tea"));
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_NE(prompts->shown.back().text.find("cannot be stored"), std::string::npos);
}

TEST_F(MaterialsListTest, InLineModeTheListKeepsToTheActiveLineButTheGroupSearchDoesNot)
{
    open();
    form->allItemsBox->click();
    EXPECT_TRUE(form->lineBox->isVisible());
    EXPECT_EQ(form->StockEdit->text(), QStringLiteral("HAIR"));
    EXPECT_EQ(form->lineDescription->text(), QStringLiteral("Hair care products"));
    EXPECT_EQ(column(column::Group), (std::vector<QString>{"COLOUR", "COLOUR", "SHAMPOO", "SHAMPOO", "SHAMPOO",
                                                           "STYLING", "STYLING", "TOOLS"}));

    typeInto(form->StockEdit, QStringLiteral("NAIL"));
    EXPECT_EQ(form->lineDescription->text(), QStringLiteral("Nail care products"));
    EXPECT_EQ(codes(), (std::vector<QString>{"NP-RED-15", "NT-FILE"}));
    // A code that is no line says so and keeps the active line.
    typeInto(form->StockEdit, QStringLiteral("NAILS"));
    EXPECT_EQ(form->lineDescription->text(), QStringLiteral("Stock line code not found."));
    EXPECT_EQ(codes(), (std::vector<QString>{"NP-RED-15", "NT-FILE"}));

    struct Case {
        QLineEdit* box;
        const char* typed;
        std::vector<QString> codes;
    };
    const Case cases[] = {
        {form->CodeEdit, "n", {"NT-FILE", "NP-RED-15"}},
        {form->CodeEdit, "sh", {}},
        {form->SearchEdit, "nail", {"NT-FILE", "NP-RED-15"}},
        {form->SearchEdit, "shampoo", {}},
        {form->edAltSrch, "red", {"NP-RED-15"}},
        {form->edAltSrch, "argan", {}},
        {form->GroupEdit, "tools", {"HT-CLIPS-10", "NT-FILE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(codes(), c.codes);
    }
    // The emptied group box lists the line by group again.
    form->GroupEdit->clear();
    EXPECT_EQ(codes(), (std::vector<QString>{"NP-RED-15", "NT-FILE"}));

    // The navigator moves the active line.
    form->lineNavigator->buttons.next->click();
    EXPECT_EQ(form->StockEdit->text(), QStringLiteral("SALON"));
    EXPECT_EQ(codes(), (std::vector<QString>{"GV-50", "SV-CONSULT"}));
    form->allItemsBox->click();
    EXPECT_FALSE(form->lineBox->isVisible());
    EXPECT_EQ(codes(), kByCodeDescending);
}

TEST_F(MaterialsListTest, TheLinePickerPutsTheChosenLineIntoTheLineCode)
{
    open();
    form->allItemsBox->click();
    for (const bool select : {false, true}) {
        SCOPED_TRACE(select);
        form->lineButton->click();
        auto* picker = form->findChild<stock::TStockLineForm*>();
        ASSERT_NE(picker, nullptr);
        QApplication::processEvents();  // the picker lists its lines when it becomes active
        EXPECT_TRUE(picker->isVisible());
        const QAbstractItemModel& lines = *picker->grid->model();
        for (int row = 0; row < lines.rowCount(); ++row)
            if (lines.index(row, 0).data().toString().trimmed() == QLatin1String("NAIL"))
                picker->grid->setCurrentIndex(lines.index(row, 0));
        (select ? picker->selectButton : picker->exitButton)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form->findChild<stock::TStockLineForm*>(), nullptr);
        EXPECT_EQ(form->StockEdit->text(), select ? QStringLiteral("NAIL") : QStringLiteral("HAIR"));
    }
    EXPECT_EQ(codes(), (std::vector<QString>{"NP-RED-15", "NT-FILE"}));
}

TEST_F(MaterialsListTest, NonStockOnlyNarrowsEveryListAndSearch)
{
    open();
    form->nonStockBox->click();
    EXPECT_EQ(codes(), (std::vector<QString>{"SV-CONSULT", "GV-50"}));
    typeInto(form->GroupEdit, QStringLiteral("vouch"));
    EXPECT_EQ(codes(), (std::vector<QString>{"GV-50", "SV-CONSULT"}));
    typeInto(form->SearchEdit, QStringLiteral("shampoo"));
    EXPECT_TRUE(codes().empty());
    form->allItemsBox->click();  // line mode on HAIR, which has no non-stock items
    EXPECT_TRUE(codes().empty());
}

TEST_F(MaterialsListTest, LinesMissingOrNotEnteredAreSaidBesideTheLineCode)
{
    open(7);  // a company without lines or items
    form->allItemsBox->click();
    EXPECT_TRUE(form->StockEdit->text().isEmpty());
    EXPECT_TRUE(form->lineDescription->text().isEmpty());
    typeInto(form->StockEdit, QStringLiteral("HAIR"));
    EXPECT_EQ(form->lineDescription->text(), QStringLiteral("Stock lines not entered."));
    EXPECT_TRUE(codes().empty());
    form->StockEdit->clear();
    EXPECT_TRUE(form->lineDescription->text().isEmpty());
}

TEST_F(MaterialsListTest, SelectAsksAboutADiscontinuedItemOrAnEmptyList)
{
    struct Case {
        const char* name;
        const char* search;  // typed in "Search code :"
        std::deque<bool> answers;
        bool asked;
        bool selected;
        QString code;
    };
    const Case cases[] = {
        {"active item", "NT-FILE", {}, false, true, "NT-FILE"},
        {"discontinued, Yes", "ST-SPRAY", {true}, true, true, "ST-SPRAY-300"},
        {"discontinued, No", "ST-SPRAY", {false}, true, false, ""},
        {"empty list, Yes", "NOTHING", {true}, true, true, ""},
        {"empty list, No", "NOTHING", {false}, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts->shown.clear();
        prompts->answers = c.answers;
        open();
        typeInto(form->CodeEdit, QString::fromLatin1(c.search));
        form->selectButton->click();
        if (c.asked) {
            ASSERT_EQ(prompts->shown.size(), 2u);
            EXPECT_EQ(prompts->shown[0].kind, "beep");
            EXPECT_EQ(prompts->shown[1].kind, "question");
            EXPECT_EQ(prompts->shown[1].text, "Stock item has been discontinued. Select anyway?");
        } else {
            EXPECT_TRUE(prompts->shown.empty());
        }
        EXPECT_EQ(form->bSelected, c.selected);
        EXPECT_EQ(form->CodeHolder, c.code);
        EXPECT_EQ(form->isVisible(), !c.selected);
        form->reject();
    }
}

TEST_F(MaterialsListTest, ImageShowsOnlyForItemsWithAPictureAndOpensItsScreen)
{
    addMaterial({.line = "HAIR", .group = "TOOLS", .code = "AA-BRUSH", .description = "Paddle brush",
                 .price = 30, .inStock = 4, .imageLoc = "C:\\Shop\\images\\brush.jpg"});
    open();
    clickTitle(column::StockCode);  // ascending: AA-BRUSH first
    ASSERT_EQ(codes().front(), QStringLiteral("AA-BRUSH"));
    EXPECT_TRUE(form->imageButton->isVisible());
    EXPECT_EQ(form->imageButton->toolTip(), QStringLiteral("View/link image to selected item"));
    moveToRow(1);
    EXPECT_FALSE(form->imageButton->isVisible());
    moveToRow(0);
    form->imageButton->click();
    stock::TItemImageForm* screen = form->imageScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Picture of stock item:  AA-BRUSH"));
    EXPECT_EQ(screen->sDataPath, QStringLiteral("C:\\Shop\\images\\brush.jpg"));
    EXPECT_EQ(screen->sMatCodeCoy, QStringLiteral("AA-BRUSH-1"));
    screen->exitButton->click();
}

TEST_F(MaterialsListTest, TheCodeBarCodeAndDescriptionColumnsShareTheSpareWidth)
{
    open();
    QTableView* grid = form->grid;
    const auto widths = [&] {
        std::vector<int> w;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            w.push_back(grid->columnWidth(c));
        return w;
    };
    const std::vector<int> before = widths();
    form->resize(form->width() + 150, form->height());
    QApplication::processEvents();
    const std::vector<int> after = widths();
    for (int c : {column::Supplier, column::Group, column::Price, column::InStock, column::AlternateCode})
        EXPECT_EQ(after[size_t(c)], before[size_t(c)]) << c;
    const int grown = after[column::StockCode] - before[column::StockCode];
    EXPECT_GT(grown, 0);
    EXPECT_EQ(after[column::BarCode] - before[column::BarCode], grown);
    EXPECT_EQ(after[column::Description] - before[column::Description], grown);
    form->resize(300, form->height());
    QApplication::processEvents();
    EXPECT_GE(grid->columnWidth(column::StockCode), 100);
    EXPECT_GE(grid->columnWidth(column::BarCode), 100);
    EXPECT_GE(grid->columnWidth(column::Description), 220);
}

TEST_F(MaterialsListTest, AListThatCannotReadItsTablesSaysSoInTheEnginesWordsAndCloses)
{
    TableHolder another(dataFolder(), "STKLINE", TableHolder::Use::Exclusive);
    open();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_EQ(prompts->shown[0].text,
              "Another workstation is using StkLine.dbf at the moment.  Try again in a moment.");
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->picked());
}

}  // namespace
}  // namespace brevant::test
