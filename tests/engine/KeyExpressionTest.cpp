// Key and FOR expressions as a damaged or foreign index file may hold them: what cannot be
// evaluated is refused when compiled, with a message, never evaluated into a crash.

#include "engine/FieldCodec.h"
#include "engine/KeyExpression.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant::engine;
namespace bt = brevant::test;

TEST(KeyExpressions, CountsMustBeConstantNumbersOfAPossibleSize)
{
    bt::TempFolder folder;
    createTable(folder / "people.dbf", {{.name = "NAME", .type = 'C', .length = 10}, {.name = "AGE", .type = 'N', .length = 3}});
    auto table = Table::openFile(folder / "people.dbf", Table::Options{Table::Access::ReadOnly, false});
    const FieldCodec codec(table->header(), table->codePage());

    struct Case {
        const char* expression;
        uint32_t keyLength;  // 0: refused
    };
    const Case cases[] = {
        {"PADR(NAME, 5+7)", 12},
        {"LEFT(NAME, 3) + STR(AGE, 3, 0)", 6},
        {"PADR(NAME, AGE)", 0},             // a count that differs from record to record
        {"SUBSTR(NAME, DELETED(), 2)", 0},
        {"STR(AGE, -21474836491, 1)", 0},   // past the range of any width
        {"LEFT(NAME, 1e300)", 0},
        {"PADR(NAME, 100000000)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        try {
            const KeyExpression e = KeyExpression::compile(c.expression, table->header(), codec);
            EXPECT_EQ(e.keyLength(), c.keyLength);
        } catch (const ExpressionError& error) {
            EXPECT_EQ(c.keyLength, 0u) << error.message;
        }
    }
}
