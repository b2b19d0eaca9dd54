// Typed text made a LIKE pattern that finds the text itself anywhere in a column.

#include "core/LikeText.h"

#include <gtest/gtest.h>

using namespace brevant;

TEST(LikeText, WildcardsAndTheEscapeCharacterTypedAreEscaped)
{
    const struct {
        QString typed;
        QString pattern;
    } cases[] = {
        {"smith", "%smith%"},       {"50%", "%50\\%%"},    {"J_N", "%J\\_N%"},       {"a\\b", "%a\\\\b%"},
        {"%_\\", "%\\%\\_\\\\%"},   {"O'Brien", "%O'Brien%"}, {QString::fromUtf8("Zoë"), QString::fromUtf8("%Zoë%")},
        {"", "%%"},                 {" x ", "% x %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::likeContaining(c.typed), c.pattern) << c.typed.toStdString();
}
