#pragma once

// Which optional sides a data folder has. Each side is there when its table's file is, found in
// any letter case as Windows-made folders need; screens show or hide buttons, choose a variant
// and include or skip tables by these answers, and nothing else tests a file name for it.

#include <filesystem>

namespace brevant::data {

struct FolderSides {
    bool jobSide = false;        // TIMCODE: jobs, work types and employees
    bool staffDetails = false;   // VRSTAFF: personnel details and e-mail addresses
    bool reportPrinter = false;  // VRGLOBAL: the booking reports' printer
    bool loyalty = false;        // QMLOYALTY: loyalty arrangements and cards
    bool discounts = false;      // QMCUSTDISC: group discounts
    bool cashBook = false;       // QMREG: the cash book
    bool securityLog = false;    // SECLOG: the security log the series writes
    // The ledgers that are parts of their own (see data/Ledgers.h).
    bool timesheetLedger = false;  // TSLEDGER
    bool materialLedger = false;   // MATLEDG
    bool plantLedger = false;      // PLTLEDGER
};

// Reads the sides of `folder`; a folder that cannot be read has none.
FolderSides folderSides(const std::filesystem::path& folder);

}  // namespace brevant::data
