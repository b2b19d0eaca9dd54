#pragma once

// The one door from the customer screens to the stock group picker: shows the company's stock
// groups (of the line `sLineCode`, or the first line when it is empty) with "Select" enabled,
// window-modal over `parent`, and hands the chosen group code (sCodeHolder) to `chosen` when the
// picker closes with OK. Nothing is handed over when it is cancelled.

#include <QString>
#include <functional>

class QWidget;

namespace brevant::stock {

struct StockGroupPickerCall {
    QString dataFolder;
    QString settingsFile;
    int iCoyCode = 0;
    QString sLineCode;
};

using StockGroupPickerOpener =
    std::function<void(const StockGroupPickerCall& call, QWidget* parent, std::function<void(const QString&)> chosen)>;

// The stock screens build on the customer screens, so the stock side offers its picker here at
// start-up.
void setStockGroupPicker(StockGroupPickerOpener opener);
// Whether a picker was offered; without one the picker button is shown disabled and the group
// code is typed.
bool stockGroupPickerReady();

void pickStockGroup(const StockGroupPickerCall& call, QWidget* parent, std::function<void(const QString&)> chosen);

}  // namespace brevant::stock
