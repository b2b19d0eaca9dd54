#include "StockTablesSupport.h"

#include "core/Clock.h"
#include "data/DemoFolder.h"
#include "data/StockTables.h"
#include "engine/Table.h"

#include <functional>

namespace brevant::test {

namespace {

StoredRow onlyLive(const std::vector<StoredRow>& rows, const std::function<bool(const StoredRow&)>& wanted,
                   const std::string& what)
{
    std::vector<StoredRow> found;
    for (const StoredRow& row : rows)
        if (!row.deleted && wanted(row))
            found.push_back(row);
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " stored rows of " << what;
        return {};
    }
    return found[0];
}

}  // namespace

StockTablesTest::StockTablesTest()
{
    core::setNow(QDateTime(kStockToday, QTime(10, 30)));
    data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
}

StockTablesTest::~StockTablesTest() { core::setNow(QDateTime()); }

uint32_t StockTablesTest::addLine(int iCoyCode, const std::string& code, const std::string& description,
                                  const std::string& linkCode)
{
    auto table = engine::Table::open(dataFolder(), data::stkline::kTable);
    table->insert();
    table->setValue("COYCODE", engine::Value(iCoyCode));
    table->setValue("LINKCODE", engine::Value(linkCode));
    table->setValue("CNTRLCODE", engine::Value(code));
    table->setValue("STKCOY", engine::Value(code + "-" + std::to_string(iCoyCode)));
    table->setValue("STKDESC", engine::Value(description));
    table->post();
    return table->recno();
}

uint32_t StockTablesTest::addGroup(int iCoyCode, const std::string& line, const std::string& code,
                                   const std::string& linkCode)
{
    auto table = engine::Table::open(dataFolder(), data::stckgrp::kTable);
    table->insert();
    table->setValue("COYCODE", engine::Value(iCoyCode));
    table->setValue("LINKCODE", engine::Value(linkCode));
    table->setValue("CNTRLCODE", engine::Value(line));
    table->setValue("STKGRP", engine::Value(code));
    table->setValue("STKSUBGRP", engine::Value("YES"));
    table->setValue("GRPDESC", engine::Value(code + " of " + line));
    table->setValue("GRPSALE", engine::Value(0));
    table->setValue("STKCOY", engine::Value(line + "-" + std::to_string(iCoyCode)));
    table->post();
    return table->recno();
}

uint32_t StockTablesTest::addMaterial(int iCoyCode, const std::string& line, const std::string& group,
                                      const std::string& code)
{
    auto table = engine::Table::open(dataFolder(), data::materials::kTable);
    table->insert();
    table->setValue("COYCODE", engine::Value(iCoyCode));
    table->setValue("STKLINE", engine::Value(line));
    table->setValue("STKGROUP", engine::Value(group));
    table->setValue("MATCODE", engine::Value(code));
    table->setValue("MATACTIVE", engine::Value(1));
    table->post();
    return table->recno();
}

std::vector<StoredRow> StockTablesTest::storedLines() { return storedRows(dataFolder() / data::stkline::kFile); }
std::vector<StoredRow> StockTablesTest::storedGroups() { return storedRows(dataFolder() / data::stckgrp::kFile); }

StoredRow StockTablesTest::storedLine(int iCoyCode, const QString& code)
{
    return onlyLive(
        storedLines(),
        [&](const StoredRow& row) {
            return row.values["COYCODE"].toInt() == iCoyCode && row.values["CNTRLCODE"].toString() == code;
        },
        "line " + code.toStdString());
}

StoredRow StockTablesTest::storedGroup(int iCoyCode, const QString& line, const QString& code)
{
    return onlyLive(
        storedGroups(),
        [&](const StoredRow& row) {
            return row.values["COYCODE"].toInt() == iCoyCode && row.values["CNTRLCODE"].toString() == line &&
                   row.values["STKGRP"].toString() == code;
        },
        "group " + line.toStdString() + "/" + code.toStdString());
}

QString StockTablesTest::busName(int iCoyCode)
{
    auto table = engine::Table::open(dataFolder(), "QMCNTRL");
    EXPECT_TRUE(table->locate("COYCODE", engine::Value(iCoyCode)));
    return QString::fromStdString(table->value("BUSNAME").asString()).trimmed();
}

}  // namespace brevant::test
