// Demo rows of the stock group: the salon's stock lines and groups (one group on sale, one
// group code used in two lines) and its stock items, among them a discontinued one, non-stock
// charges, items at and below their warning level; and a line of the second company.

#include "data/DemoFill.h"
#include "data/DemoFolder.h"
#include "data/DemoRows.h"
#include "data/StockTables.h"
#include "engine/Table.h"

#include <string>
#include <utility>

namespace brevant::data {

namespace {

using demo::Row;
using demo::add;
using demo::key;

}  // namespace

void fillStockDemo(const std::filesystem::path& folder, const engine::Date& today)
{
    struct Line {
        int company;
        const char* code;
        const char* description;
    };
    const Line lines[] = {
        {demo::kCompany, "HAIR", "Hair care products"},
        {demo::kCompany, "NAIL", "Nail care products"},
        {demo::kCompany, "SALON", "Salon vouchers and charges"},
        {demo::kOtherCompany, "GROOM", "Grooming products"},
    };
    {
        using namespace stkline;
        auto table = engine::Table::open(folder, kTable);
        for (const auto& l : lines)
            add(*table, {{COYCODE, l.company}, {STKCOY, key(l.code, l.company)}, {CNTRLCODE, l.code},
                         {STKDESC, l.description}});
    }

    struct Group {
        int company;
        const char* line;
        const char* code;
        const char* description;
        const char* salesTax;  // "" reads as enabled
        bool onSale;
    };
    const Group groups[] = {
        {demo::kCompany, "HAIR", "SHAMPOO", "Shampoos and conditioners", "YES", false},
        {demo::kCompany, "HAIR", "COLOUR", "Colours and toners", "YES", true},
        {demo::kCompany, "HAIR", "STYLING", "Styling products", "", false},
        {demo::kCompany, "HAIR", "TOOLS", "Clips, brushes and combs", "YES", false},
        {demo::kCompany, "NAIL", "POLISH", "Nail polishes", "YES", false},
        {demo::kCompany, "NAIL", "TOOLS", "Files and buffers", "YES", false},
        {demo::kCompany, "SALON", "VOUCHER", "Gift vouchers", "NO", false},
        {demo::kOtherCompany, "GROOM", "BEARD", "Beard oils and balms", "YES", false},
    };
    {
        using namespace stckgrp;
        auto table = engine::Table::open(folder, kTable);
        for (const auto& g : groups) {
            // A group not on sale keeps the percentage and dates its form last held.
            add(*table, {{COYCODE, g.company}, {CNTRLCODE, g.line}, {STKCOY, key(g.line, g.company)},
                         {STKGRP, g.code}, {GRPDESC, g.description}, {GRPSALE, g.onSale ? 1 : 0},
                         {GRPPERCENT, g.onSale ? 20.0 : 0.0}, {SALESTART, g.onSale ? today.addDays(-3) : today},
                         {SALEEND, g.onSale ? today.addDays(4) : today.addDays(30)}, {STKSUBGRP, g.salesTax}});
        }
    }

    struct Item {
        int company;
        const char* line;
        const char* group;
        const char* code;
        const char* description;
        const char* supplier;
        const char* barCode;
        const char* altCode;
        double price;
        double inStock;
        double warnAt;  // 0: no warning level
        bool active;
        bool nonStock;
    };
    const Item items[] = {
        {demo::kCompany, "HAIR", "SHAMPOO", "SH-ARGAN-250", "Argan oil shampoo 250 ml", "PURELEAF", "9415007012345",
         "ARGAN", 24.50, 18, 5, true, false},
        {demo::kCompany, "HAIR", "SHAMPOO", "SH-COLOUR-250", "Colour protect shampoo 250 ml", "PURELEAF",
         "9415007012352", "", 26.00, 5, 5, true, false},
        {demo::kCompany, "HAIR", "SHAMPOO", "CD-REPAIR-200", "Repair conditioner 200 ml", "PURELEAF", "9415007012369",
         "REPAIR", 27.50, 9, 4, true, false},
        {demo::kCompany, "HAIR", "COLOUR", "CL-BLONDE-9", "Permanent colour 9.0 very light blonde", "TINTWORKS",
         "9300821000907", "9.0", 14.90, 40, 10, true, false},
        {demo::kCompany, "HAIR", "COLOUR", "CL-COPPER-7", "Permanent colour 7.4 copper blonde", "TINTWORKS",
         "9300821000747", "7.4", 14.90, 6, 10, true, false},
        {demo::kCompany, "HAIR", "STYLING", "ST-WAX-75", "Matte styling wax 75 g", "SHAPEIT", "", "", 19.50, 0, 0, true,
         false},
        {demo::kCompany, "HAIR", "STYLING", "ST-SPRAY-300", "Firm hold spray 300 ml (old formula)", "SHAPEIT", "", "",
         18.00, 3, 0, false, false},
        {demo::kCompany, "HAIR", "TOOLS", "HT-CLIPS-10", "Sectioning clips, pack of 10", "SALONSUP", "", "", 6.00, -2, 0,
         true, false},
        {demo::kCompany, "NAIL", "POLISH", "NP-RED-15", "Nail polish classic red 15 ml", "GLOSSCO", "9421902150013", "RED",
         12.00, 30, 6, true, false},
        {demo::kCompany, "NAIL", "TOOLS", "NT-FILE", "Glass nail file", "GLOSSCO", "", "", 8.50, 12, 3, true, false},
        {demo::kCompany, "SALON", "VOUCHER", "GV-50", "Gift voucher $50", "", "", "", 50.00, 0, 0, true, true},
        {demo::kCompany, "SALON", "VOUCHER", "SV-CONSULT", "Colour consultation charge", "", "", "", 0.00, 0, 0, true,
         true},
        {demo::kOtherCompany, "GROOM", "BEARD", "BO-CEDAR-30", "Cedar beard oil 30 ml", "HILLTOPGRM", "", "", 22.00, 8,
         2, true, false},
    };
    using namespace materials;
    auto table = engine::Table::open(folder, kTable);
    for (const auto& i : items)
        add(*table, {{COYCODE, i.company}, {MATCODECOY, key(i.code, i.company)}, {STKLINE, i.line},
                     {STKGROUP, i.group}, {MATCODE, i.code}, {SUPPCODE, i.supplier}, {BARCODE, i.barCode},
                     {MATACTIVE, i.active ? 1 : 0}, {MATDESC, i.description}, {MATPRICE, i.price},
                     {NOITEMS, i.inStock}, {ITEMWARN, i.warnAt}, {SRCHNAME, i.altCode}, {IMAGELOC, ""},
                     {NONSTOCK, i.nonStock ? 1 : 0}});
}

}  // namespace brevant::data
