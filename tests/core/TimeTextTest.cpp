// The 12-hour display form and the hours-and-minutes form of stored times.

#include "core/TimeText.h"

#include <gtest/gtest.h>

namespace core = brevant::core;

TEST(TimeText, TwelveHourFormsOfTheWorkedExamples)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"09:30:00", "09 : 30am"}, {"00:15:00", "00 : 15am"}, {"12:00:00", "12 : 00noon"}, {"12:45:00", "12 : 45pm"},
        {"14:05:00", "2 : 05pm"},  {"1430", "2 : 30pm"},       {"24:00:00", "12 midnight"}, {"23:59:59", "11 : 59pm"},
        {"0900", "09 : 00am"},     {"13:00", "1 : 00pm"},
    };
    for (const auto& [input, display] : cases)
        EXPECT_EQ(core::SetToAMPM(input), display) << input.toStdString();
}

TEST(TimeText, HoursAndMinutes)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"14:05:00", "14:05"}, {"0930", "09:30"}, {"12:00:00", "12:00"}, {"00:00:00", "00:00"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(core::StripSeconds(input), expected) << input.toStdString();
}

TEST(TimeText, TextThatIsNotATimeGivesNothingRatherThanNonsense)
{
    // A blank entry mask, a cut-off entry, letters: no display text and no crash.
    for (const QString& input : {QString(), QString("  :  :  "), QString("9:30"), QString("ab:cd:ef"), QString("12"),
                                 QString("-1:00:00")}) {
        EXPECT_EQ(core::SetToAMPM(input), QString()) << input.toStdString();
        EXPECT_EQ(core::StripSeconds(input), QString()) << input.toStdString();
    }
}
