// The day list's cell colours for every kind of row.

#include "bookings/screens/BookingCellColours.h"
#include "ui/common/ScreenColours.h"

#include <gtest/gtest.h>

using namespace brevant::bookings;

TEST(BookingCellColours, EveryKindOfRowGetsItsColours)
{
    const QColor black(Qt::black), red(Qt::red);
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
        {"reminder day, not sent", cell(false, false, true, false, false, false), {kReminderDueColour, black}},
        {"reminder day, sent", cell(false, false, true, true, false, false), {kReminderSentColour, black}},
        {"reminder day, selected", cell(false, true, true, false, true, true), {kReminderDueColour, black}},
        {"reminder day, arrival", cell(true, false, true, true, false, false), {brevant::ui::kSkyBlue, black}},
        {"selected", cell(false, true, false, false, true, true), {brevant::ui::kBlue, window}},
        {"selected, sent", cell(false, true, false, true, false, false), {brevant::ui::kBlue, window}},
        {"selected, arrival", cell(true, true, false, false, false, false), {brevant::ui::kSkyBlue, black}},
        {"today, current minute", cell(false, false, false, false, true, true), {red, black}},
        {"today, current minute, sent", cell(false, false, false, true, true, true), {kReminderSentColour, black}},
        {"today, other time", cell(false, false, false, false, true, false), {kDueTodayColour, black}},
        {"today, arrival", cell(true, false, false, false, true, true), {brevant::ui::kSkyBlue, black}},
        {"other day", cell(false, false, false, false, false, false), {brevant::ui::kMoneyGreen, black}},
        {"other day, sent", cell(false, false, false, true, false, false), {kReminderSentColour, black}},
        {"other day, arrival", cell(true, false, false, false, false, false), {brevant::ui::kSkyBlue, black}},
    };
    for (const auto& c : cases) {
        const CellColours got = bookingCellColours(c.cell);
        EXPECT_EQ(got.background, c.expected.background) << c.what;
        EXPECT_EQ(got.text, c.expected.text) << c.what;
    }
}
