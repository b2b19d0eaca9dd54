#pragma once

// The stock line and group screens on the stock tables' demo folder (StockTablesSupport.h),
// with every prompt recorded, for tests that drive the real widgets.

#include "stock/StockTablesSupport.h"
#include "stock/screens/TStockControlForm.h"
#include "stock/screens/TStockGroupListForm.h"
#include "stock/screens/TStockLineForm.h"
#include "support/PromptRecorder.h"

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QTableView;
class QWidget;

namespace brevant::test {

class StockLineScreensTest : public StockTablesTest {
protected:
    StockLineScreensTest();
    ~StockLineScreensTest() override;

    // Creates, shows and activates a screen for a company.
    stock::TStockControlForm& openControl(int iCoyCode = 1);
    stock::TStockGroupListForm& openGroupPicker(const QString& sLineCode = {}, int iCoyCode = 1);
    stock::TStockLineForm& openLinePicker(int iCoyCode = 1);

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
    ScopedPromptRecorder prompts;
    std::unique_ptr<stock::TStockControlForm> control;
    std::unique_ptr<stock::TStockGroupListForm> groupPicker;
    std::unique_ptr<stock::TStockLineForm> linePicker;
};

}  // namespace brevant::test
