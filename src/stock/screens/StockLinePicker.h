#pragma once

// Opens the stock line picker (TStockLineForm) for a company over `parent`, window-modal; `chosen` gets the
// line code picked there, and is not called when none was.

#include <QString>
#include <functional>

class QWidget;

namespace brevant::stock {

void openStockLinePicker(QWidget* parent, const QString& dataFolder, const QString& settingsFile, int iCoyCode,
                         std::function<void(const QString& lineCode)> chosen);

}  // namespace brevant::stock
