// The optional sides of a data folder: each is there exactly while its table's file is, spelt in
// any letter case, and the ledgers that are parts of their own count only where their file is.

#include "data/FolderSides.h"
#include "data/Ledgers.h"
#include "data/DemoFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace brevant;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

struct Side {
    const char* name;
    const char* file;  // as another workstation may spell it
    bool data::FolderSides::*side;
};

const Side kSides[] = {
    {"job side", "TIMCODE.dbf", &data::FolderSides::jobSide},
    {"staff details", "vrstaff.DBF", &data::FolderSides::staffDetails},
    {"report printer", "VRGLOBAL.DBF", &data::FolderSides::reportPrinter},
    {"loyalty", "qmloyalty.dbf", &data::FolderSides::loyalty},
    {"discounts", "QMCUSTDISC.DBF", &data::FolderSides::discounts},
    {"cash book", "qmreg.DBF", &data::FolderSides::cashBook},
    {"security log", "seclog.DBF", &data::FolderSides::securityLog},
    {"time ledger", "TSLEDGER.dbf", &data::FolderSides::timesheetLedger},
    {"material ledger", "MATLEDG.dbf", &data::FolderSides::materialLedger},
    {"plant ledger", "pltledger.DBF", &data::FolderSides::plantLedger},
};

// The folder's file of that name in any letter case, renamed to the spelling given.
void respell(const fs::path& folder, const std::string& spelling)
{
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    for (const auto& entry : fs::directory_iterator(folder))
        if (lower(entry.path().filename().string()) == lower(spelling))
            fs::rename(entry.path(), folder / spelling);
}

}  // namespace

TEST(FolderSides, EachSideIsThereWhileItsFileIsInAnyLetterCase)
{
    bt::TempFolder folder;
    const fs::path data = folder / "data";
    data::createDemoFolder(data, engine::Date{2026, 12, 16});
    for (const Side& side : kSides)
        respell(data, side.file);
    const data::FolderSides all = data::folderSides(data);
    for (const Side& side : kSides)
        EXPECT_TRUE(all.*side.side) << side.name;

    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        const fs::path kept = folder / side.file;
        fs::rename(data / side.file, kept);
        const data::FolderSides without = data::folderSides(data);
        for (const Side& other : kSides)
            EXPECT_EQ(without.*other.side, &other == &side ? false : true) << other.name;
        fs::rename(kept, data / side.file);
    }
}

TEST(FolderSides, AFolderThatCannotBeReadHasNoSide)
{
    bt::TempFolder folder;
    const data::FolderSides none = data::folderSides(folder / "missing");
    for (const Side& side : kSides)
        EXPECT_FALSE(none.*side.side) << side.name;
}

TEST(Ledgers, AFolderHoldsALedgerOfItsOwnOnlyWithItsFileAndTheOthersAlways)
{
    struct Case {
        const char* name;
        const data::Ledger& ledger;
        bool withoutItsSide;  // held by a folder that has none of the optional sides
    };
    const Case cases[] = {
        {"time", data::ledgers::timesheet, false},      {"material", data::ledgers::materials, false},
        {"plant", data::ledgers::plant, false},         {"write-offs", data::ledgers::writeOffs, true},
        {"invoices", data::ledgers::invoices, true},    {"invoice lines", data::ledgers::invoiceLines, true},
        {"notes", data::ledgers::notes, true},          {"debtors", data::ledgers::debtors, true},
        {"payments", data::ledgers::payments, true},
    };
    data::FolderSides all;
    all.timesheetLedger = all.materialLedger = all.plantLedger = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(data::holdsLedger(all, c.ledger));
        EXPECT_EQ(data::holdsLedger(data::FolderSides{}, c.ledger), c.withoutItsSide);
    }
}
