// The contrast ratio against the figures of the accessibility guidelines' own examples.

#include "ui/common/TextContrast.h"

#include <gtest/gtest.h>

namespace brevant::test {
namespace {

TEST(TextContrast, RatiosOfKnownColourPairs)
{
    struct Case {
        const char* name;
        QColor text;
        QColor background;
        double ratio;
    };
    const Case cases[] = {
        {"black on white", Qt::black, Qt::white, 21.0},
        {"white on black, either order", Qt::white, Qt::black, 21.0},
        {"the same colour", QColor(166, 202, 240), QColor(166, 202, 240), 1.0},
        {"white on red fails", Qt::white, Qt::red, 4.00},
        {"black on red passes", Qt::black, Qt::red, 5.25},
        {"white on blue", Qt::white, QColor(0, 0, 255), 8.59},
        {"grey 777777 on white just fails", QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {"grey 767676 on white just passes", QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {"black on sky blue", Qt::black, QColor(166, 202, 240), 12.33},
        {"half-transparent black on white: mid grey", QColor(0, 0, 0, 128), Qt::white, 4.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ui::contrastRatio(c.text, c.background), c.ratio, 0.01);
    }
    EXPECT_LT(ui::contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), ui::kReadableContrast);
    EXPECT_GE(ui::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), ui::kReadableContrast);
}

TEST(TextContrast, LuminanceAndComposition)
{
    EXPECT_DOUBLE_EQ(ui::relativeLuminance(Qt::white), 1.0);
    EXPECT_DOUBLE_EQ(ui::relativeLuminance(Qt::black), 0.0);
    EXPECT_NEAR(ui::relativeLuminance(QColor(128, 128, 128)), 0.2159, 0.0001);
    EXPECT_NEAR(ui::relativeLuminance(Qt::red), 0.2126, 0.0001);
    EXPECT_EQ(ui::composedOver(QColor(255, 255, 255, 200), QColor(38, 70, 120)).name(), "#d0d7e2");
    EXPECT_EQ(ui::composedOver(Qt::red, Qt::blue).name(), "#ff0000");
    EXPECT_EQ(ui::composedOver(QColor(0, 0, 0, 0), Qt::yellow).name(), "#ffff00");
}

}  // namespace
}  // namespace brevant::test
