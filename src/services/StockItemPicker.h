#pragma once

// Where the stock-item menu screen picks a stock code. For now a plain box to type the code in;
// the materials list takes its place.

#include <QString>
#include <optional>

class QWidget;

namespace brevant::services {

// The chosen stock code (MATCODE), or nothing when none was chosen. `canSelect` is false when
// the list is only looked at.
std::optional<QString> pickStockCode(QWidget* parent, const QString& dataFolder, const QString& settingsFile,
                                     int iCoyCode, bool canSelect);

}  // namespace brevant::services
