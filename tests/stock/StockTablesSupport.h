#pragma once

// The stock lines, groups and materials of a demo data folder of its own, with the clock fixed
// at 16 December 2026, for the tests of the stock model and of the stock line screens.
//
// Company 1 ("Harbourside Hair & Beauty") has the lines HAIR (groups SHAMPOO, COLOUR on sale
// at 20 % from 13 to 20 December, STYLING with an empty sales tax flag, TOOLS), NAIL (POLISH,
// TOOLS) and SALON (VOUCHER, no sales tax); a material uses each of these groups. Company 2 has
// the line GROOM with the group BEARD.

#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brevant::test {

inline const QDate kStockToday(2026, 12, 16);

class StockTablesTest : public ::testing::Test {
public:
    StockTablesTest();
    ~StockTablesTest() override;

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString dataFolderText() const { return QString::fromStdString(dataFolder().string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    // Rows written as another program would; each returns its record number.
    uint32_t addLine(int iCoyCode, const std::string& code, const std::string& description,
                     const std::string& linkCode = "");
    uint32_t addGroup(int iCoyCode, const std::string& line, const std::string& code,
                      const std::string& linkCode = "");
    uint32_t addMaterial(int iCoyCode, const std::string& line, const std::string& group, const std::string& code);

    // The records as python3-dbf reads them, in record order.
    std::vector<StoredRow> storedLines();
    std::vector<StoredRow> storedGroups();
    // The one live record of a company's line or of a line's group; fails the test when none.
    StoredRow storedLine(int iCoyCode, const QString& code);
    StoredRow storedGroup(int iCoyCode, const QString& line, const QString& code);
    QString busName(int iCoyCode);

    TempFolder folder;
};

}  // namespace brevant::test
