#pragma once

// Where the stock-item menu screen picks a stock code. The stock side offers its materials list
// here at start-up (the stock screens build on the service screens, so they cannot be called
// from here directly); without it the code is typed into a plain box.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace brevant::stock {

// The chosen stock code (MATCODE), or nothing when none was chosen. `canSelect` is false when
// the list is only looked at.
using StockCodePicker = std::function<std::optional<QString>(QWidget* parent, const QString& dataFolder,
                                                             const QString& settingsFile, int iCoyCode, bool canSelect)>;

void setStockCodePicker(StockCodePicker picker);

std::optional<QString> pickStockCode(QWidget* parent, const QString& dataFolder, const QString& settingsFile,
                                     int iCoyCode, bool canSelect);

}  // namespace brevant::stock
