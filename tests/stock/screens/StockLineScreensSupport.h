#pragma once

// The stock line and group screens on a demo data folder of their own, with the clock fixed at
// 16 December 2026 and every prompt recorded, for tests that drive the real widgets.
//
// Company 1 ("Harbourside Hair & Beauty") has the lines HAIR (groups SHAMPOO, COLOUR on sale
// at 20 % from 13 to 20 December, STYLING with an empty sales tax flag, TOOLS), NAIL (POLISH,
// TOOLS) and SALON (VOUCHER, no sales tax); a material uses each of these groups. Company 2 has
// the line GROOM with the group BEARD.

#include "stock/screens/TStockControlForm.h"
#include "stock/screens/TStockGroupListForm.h"
#include "stock/screens/TStockLineForm.h"
#include "support/PromptRecorder.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QTableView;
class QWidget;

namespace brevant::test {

inline const QDate kStockToday(2026, 12, 16);

class StockLineScreensTest : public ::testing::Test {
protected:
    StockLineScreensTest();
    ~StockLineScreensTest() override;

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString dataFolderText() const { return QString::fromStdString(dataFolder().string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    // Creates, shows and activates a screen for a company.
    stock::TStockControlForm& openControl(int iCoyCode = 1);
    stock::TStockGroupListForm& openGroupPicker(const QString& sLineCode = {}, int iCoyCode = 1);
    stock::TStockLineForm& openLinePicker(int iCoyCode = 1);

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

    // What the prompts showed, a beep as "beep".
    std::vector<std::string> shown();

public:
    static void click(QAbstractButton* button);
    // Ticks or clears a tick box by a click on its box.
    static void tick(QCheckBox* box);
    // Types into a field as the user does, replacing what it held.
    static void typeInto(QLineEdit* field, const QString& text);
    // The first column of a grid, top to bottom.
    static QStringList codes(const QTableView* grid);
    static void chooseRow(QTableView* grid, const QString& code);

protected:
    TempFolder folder;
    ScopedPromptRecorder prompts;
    std::unique_ptr<stock::TStockControlForm> control;
    std::unique_ptr<stock::TStockGroupListForm> groupPicker;
    std::unique_ptr<stock::TStockLineForm> linePicker;
};

}  // namespace brevant::test
