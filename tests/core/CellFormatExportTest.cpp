// What an export writes for a grid cell: the column's kind of value (a whole number for "0",
// a number with its decimals, a date), the text as the grid writes it, and empty cells as none.

#include "core/CellFormat.h"

#include <gtest/gtest.h>

using namespace brevant;
using core::CellFormat;

namespace {

TEST(CellFormatExport, GivesTheColumnsKindOfValue)
{
    const CellFormat text, trailingDropped = CellFormat::text(CellFormat::Blanks::TrailingDropped),
                           trimmed = CellFormat::text(CellFormat::Blanks::Trimmed), money = CellFormat::number("0.00"),
                           whole = CellFormat::number("0"), date = CellFormat::date("d MMMM yyyy");
    const struct {
        const char* what;
        const CellFormat& format;
        engine::Value stored;
        engine::Value exported;
    } cases[] = {
        {"money", money, engine::Value(12.345), engine::Value(12.345)},
        {"money from currency", money, engine::Value(engine::Currency{125000}), engine::Value(12.5)},
        {"a whole number rounded", whole, engine::Value(12.6), engine::Value(int64_t(13))},
        {"a whole number stored as one", whole, engine::Value(int64_t(1001)), engine::Value(int64_t(1001))},
        {"no number", money, engine::Value(), engine::Value()},
        {"a date as the list gives it", date, engine::Value("2026-02-03"), engine::Value(engine::Date{2026, 2, 3})},
        {"a date stored as one", date, engine::Value(engine::Date{2026, 2, 3}), engine::Value(engine::Date{2026, 2, 3})},
        {"no date", date, engine::Value("        "), engine::Value()},
        {"text in a date column", date, engine::Value(" soon "), engine::Value("soon")},
        {"text without its padding", trailingDropped, engine::Value("Anna   "), engine::Value("Anna")},
        {"text trimmed", trimmed, engine::Value("  Anna  "), engine::Value("Anna")},
        {"text as stored", text, engine::Value("  Anna  "), engine::Value("  Anna  ")},
        {"blank text", trailingDropped, engine::Value("    "), engine::Value()},
        {"a number in a text column", trailingDropped, engine::Value(int64_t(7)), engine::Value(int64_t(7))},
        {"a logical", text, engine::Value(true), engine::Value(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Value got = c.format.exported(c.stored);
        EXPECT_EQ(got.kind(), c.exported.kind());
        EXPECT_EQ(got, c.exported) << got.asString();
    }
}

TEST(CellFormatExport, DescribesTheColumnForTheFile)
{
    const auto money = CellFormat::number("0.00").exportColumn("Points");
    EXPECT_EQ(money.title, "Points");
    EXPECT_EQ(money.decimals, 2);
    EXPECT_EQ(CellFormat::number("0").exportColumn("Card").decimals, 0);
    EXPECT_EQ(CellFormat().exportColumn("Name").decimals, std::nullopt);
    EXPECT_EQ(CellFormat::date("d MMMM yyyy").exportColumn("From").dateFormat, "d mmmm yyyy");
    EXPECT_EQ(CellFormat::date("dd/MM/yy").exportColumn("From").dateFormat, "dd/mm/yy");
    EXPECT_EQ(CellFormat::date().exportColumn("From").dateFormat, "") << "the short date of the reader's locale";
}

}  // namespace
