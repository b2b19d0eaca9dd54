// The day list's cell colours for every kind of row, selected and not: a selected row keeps the
// colour that says what its booking is, inside a black line.

#include "bookings/screens/BookingCellColours.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/TextContrast.h"

#include <gtest/gtest.h>

using namespace brevant::bookings;

TEST(BookingCellColours, EveryKindOfRowGetsItsColours)
{
    const QColor black(Qt::black), red(Qt::red), none;
    const QColor window = brevant::ui::windowColour();
    struct Case {
        const char* what;
        BookingCell cell;
        CellColours expected;
    };
    auto cell = [](bool arrival, bool selected, bool reminderDay, bool sent, bool today, bool now) {
        return BookingCell{arrival, selected, reminderDay, sent, today, now};
    };
    const std::vector<Case> cases = {
        {"reminder day, not sent", cell(false, false, true, false, false, false), {kReminderDueColour, black, none}},
        {"reminder day, sent", cell(false, false, true, true, false, false), {kReminderSentColour, black, none}},
        {"reminder day, selected", cell(false, true, true, false, true, true), {kReminderDueColour, black, black}},
        {"reminder day, sent, selected", cell(false, true, true, true, false, false), {kReminderSentColour, black, black}},
        {"reminder day, arrival", cell(true, false, true, true, false, false), {brevant::ui::kSkyBlue, black, none}},
        {"selected, today, current minute", cell(false, true, false, false, true, true), {red, black, black}},
        {"selected, today", cell(false, true, false, false, true, false), {kDueTodayColour, black, black}},
        {"selected, sent", cell(false, true, false, true, false, false), {kReminderSentColour, black, black}},
        {"selected, other day", cell(false, true, false, false, false, false), {brevant::ui::kBlue, window, black}},
        {"selected, arrival", cell(true, true, false, false, false, false), {brevant::ui::kSkyBlue, black, black}},
        {"today, current minute", cell(false, false, false, false, true, true), {red, black, none}},
        {"today, current minute, sent", cell(false, false, false, true, true, true), {kReminderSentColour, black, none}},
        {"today, other time", cell(false, false, false, false, true, false), {kDueTodayColour, black, none}},
        {"today, arrival", cell(true, false, false, false, true, true), {brevant::ui::kSkyBlue, black, none}},
        {"other day", cell(false, false, false, false, false, false), {brevant::ui::kMoneyGreen, black, none}},
        {"other day, sent", cell(false, false, false, true, false, false), {kReminderSentColour, black, none}},
        {"other day, arrival", cell(true, false, false, false, false, false), {brevant::ui::kSkyBlue, black, none}},
    };
    for (const auto& c : cases) {
        const CellColours got = bookingCellColours(c.cell);
        EXPECT_EQ(got.background, c.expected.background) << c.what;
        EXPECT_EQ(got.text, c.expected.text) << c.what;
        EXPECT_EQ(got.frame, c.expected.frame) << c.what;
    }
}

TEST(BookingCellColours, TheLineAroundTheSelectedRowStandsOutFromEveryColourItKeeps)
{
    // Every state of a selected cell: the line has at least the 3 to 1 the accessibility
    // guidelines ask of what is not text, on every colour but the selection's own blue.
    for (int states = 0; states < 32; ++states) {
        const BookingCell cell{.arrivalColumn = (states & 1) != 0, .selected = true, .reminderDay = (states & 2) != 0,
                               .sent = (states & 4) != 0, .today = (states & 8) != 0, .currentMinute = (states & 16) != 0};
        const CellColours colours = bookingCellColours(cell);
        ASSERT_TRUE(colours.frame.isValid()) << states;
        if (colours.background != brevant::ui::kBlue) {
            EXPECT_GE(brevant::ui::contrastRatio(colours.frame, colours.background), 3.0)
                << states << " " << colours.background.name().toStdString();
        }
    }
}
