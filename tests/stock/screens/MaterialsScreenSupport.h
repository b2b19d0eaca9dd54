#pragma once

// The stock screens on a demo data folder of their own, with the clock fixed and every prompt
// recorded, for tests that drive the real widgets. Company 1's demo items by stock code:
// CD-REPAIR-200, CL-BLONDE-9, CL-COPPER-7, GV-50 (non-stock), HT-CLIPS-10 (-2 in stock),
// NP-RED-15, NT-FILE, SH-ARGAN-250, SH-COLOUR-250, ST-SPRAY-300 (discontinued), ST-WAX-75,
// SV-CONSULT (non-stock, no price); lines HAIR, NAIL and SALON.

#include "stock/screens/TListDisCodesForm.h"
#include "support/PromptRecorder.h"
#include "support/ScreenDriving.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

class QLineEdit;
class QWidget;

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace brevant::test {

inline const QDate kStockToday(2026, 12, 16);

// An item added to the demo items, as the other programs of the series write one.
struct NewMaterial {
    int company = 1;
    QString line;
    QString group;
    QString code;
    QString description;
    QString barCode = {};
    QString altCode = {};
    double price = 0;
    double inStock = 0;
    double warnAt = 0;
    bool active = true;
    bool nonStock = false;
    QString imageLoc = {};
};

class StockScreensTest : public ::testing::Test {
protected:
    StockScreensTest();
    ~StockScreensTest() override;

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString dataFolderText() const { return QString::fromStdString(dataFolder().string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    void addMaterial(const NewMaterial& item);
    // Removes every item, for tests that need a list of their own.
    void removeAllMaterials();

    TempFolder folder;
    ScopedPromptRecorder prompts;
};

// The materials list, opened for a company.
class MaterialsListTest : public StockScreensTest {
protected:
    ~MaterialsListTest() override;

    stock::TListDisCodesForm& open(int company = 1);
    // The texts of one grid column, top to bottom.
    std::vector<QString> column(int column) const;
    std::vector<QString> codes() const;
    void moveToRow(int row);
    void clickTitle(int column);

    std::unique_ptr<stock::TListDisCodesForm> form;
};

}  // namespace brevant::test
