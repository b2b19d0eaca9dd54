#include "MaterialsScreenSupport.h"

#include "core/Clock.h"
#include "data/DemoFolder.h"
#include "data/StockTables.h"
#include "engine/Table.h"
#include "stock/screens/MaterialListColumns.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace brevant::test {

StockScreensTest::StockScreensTest()
{
    core::setNow(QDateTime(kStockToday, QTime(10, 30, 0)));
    data::createDemoFolder(dataFolder(), engine::Date{kStockToday.year(), kStockToday.month(), kStockToday.day()});
}

StockScreensTest::~StockScreensTest() { core::setNow(QDateTime()); }

void StockScreensTest::addMaterial(const NewMaterial& item)
{
    using namespace data::materials;
    auto table = engine::Table::open(dataFolder(), kTable);
    table->insert();
    table->setValue(COYCODE, engine::Value(item.company));
    table->setValue(STKLINE, engine::Value(item.line.toStdString()));
    table->setValue(STKGROUP, engine::Value(item.group.toStdString()));
    table->setValue(MATCODE, engine::Value(item.code.toStdString()));
    table->setValue(MATDESC, engine::Value(item.description.toStdString()));
    table->setValue(BARCODE, engine::Value(item.barCode.toStdString()));
    table->setValue(SRCHNAME, engine::Value(item.altCode.toStdString()));
    table->setValue(MATPRICE, engine::Value(item.price));
    table->setValue(NOITEMS, engine::Value(item.inStock));
    table->setValue(ITEMWARN, engine::Value(item.warnAt));
    table->setValue(MATACTIVE, engine::Value(item.active ? 1 : 0));
    table->setValue(NONSTOCK, engine::Value(item.nonStock ? 1 : 0));
    table->setValue(IMAGELOC, engine::Value(item.imageLoc.toStdString()));
    table->post();
}

void StockScreensTest::removeAllMaterials()
{
    auto table = engine::Table::open(dataFolder(), data::materials::kTable);
    // Removing a row moves the cursor on by itself.
    while (table->first())
        table->remove();
}

MaterialsListTest::~MaterialsListTest()
{
    if (form)
        form->reject();
    form.reset();
}

stock::TListDisCodesForm& MaterialsListTest::open(int company)
{
    form = std::make_unique<stock::TListDisCodesForm>(dataFolderText(), settingsFile());
    form->iCoyCode = company;
    showActive(*form);
    form->FormActivate();
    return *form;
}

std::vector<QString> MaterialsListTest::column(int c) const { return gridColumnTexts(*form->grid, c); }

std::vector<QString> MaterialsListTest::codes() const { return column(stock::materialList::StockCode); }

void MaterialsListTest::moveToRow(int row) { form->grid->setCurrentIndex(form->grid->model()->index(row, 0)); }

void MaterialsListTest::clickTitle(int c)
{
    QHeaderView* header = form->grid->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

}  // namespace brevant::test
