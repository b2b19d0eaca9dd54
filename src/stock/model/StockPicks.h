#pragma once

// What other subsystems ask of the stock pickers through their doors (ui/common/Doors.h): a
// stock group (the customers' discount screen) and a stock code from the materials list (the
// service menu with stock items). Each answers the code picked, or nothing.

#include <QString>
#include <optional>

namespace brevant::stock {

struct StockGroupPick {
    QString dataFolder{};
    QString settingsFile{};
    int iCoyCode = 0;
    QString sLineCode{};  // the line whose groups are listed; the first line when empty
    using Answer = std::optional<QString>;
};

struct StockCodePick {
    QString dataFolder;
    QString settingsFile;
    int iCoyCode = 0;
    bool canSelect = true;  // false: the list is only looked at
    using Answer = std::optional<QString>;  // MATCODE
};

}  // namespace brevant::stock
