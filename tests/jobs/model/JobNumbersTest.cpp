// A job's next sequence, the EAN-13 check digit and the bar codes made from random draws.

#include "jobs/model/JobNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace brevant::jobs;

namespace {

// The EAN-13 rule as GS1 writes it, apart from the code under test: from the left, digits
// weigh 1, 3, 1, 3, ... and a valid code's weighted sum is a multiple of ten.
bool hasValidCheckDigit(const QString& code)
{
    int sum = 0;
    for (qsizetype i = 0; i < code.size(); ++i)
        sum += (code[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    return sum % 10 == 0;
}

bool allDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

TEST(NextJobNo, FollowsTheSequenceRulesOfStoredJobs)
{
    struct Case {
        const char* last;
        const char* next;
    };
    for (const Case c : {Case{"", "1"}, Case{"1", "2"}, Case{"9", "10"}, Case{"Z", "AA"}, Case{"99", "100"},
                         Case{"AZ", "BA"}, Case{"BZ", "CA"}, Case{"CZ", "DA"}, Case{"DZ", "EA"}, Case{"az", "BA"},
                         Case{"100", "101"}, Case{"A7", "A8"}, Case{"12", "13"}, Case{"A", "B"}, Case{"z", "AA"},
                         Case{"a7", "A8"}, Case{"1a", "1b"}, Case{"7  ", "8"}, Case{"Z ", "AA"}, Case{"   ", "1"},
                         // Carried past 9 and Z.
                         Case{"19", "20"}, Case{"199", "200"}, Case{"EZ", "FA"}, Case{"AZZ", "BAA"}, Case{"zz", "AAA"},
                         Case{"999", "1000"}, Case{"1099", "1100"}, Case{"A9", "B0"}, Case{"ZZ", "AAA"}}) {
        EXPECT_EQ(GetNextJobNo(QString::fromLatin1(c.last)), QString::fromLatin1(c.next)) << '"' << c.last << '"';
    }
}

TEST(Modulo10, GivesTheEanCheckDigit)
{
    struct Case {
        const char* digits;
        const char* check;
    };
    // Published codes: 4006381333931 and 6291041500213 (EAN-13), 9780306406157 (ISBN-13),
    // 96385074 and 73513537 (EAN-8); the rule reads from the right, so it fits every length.
    for (const Case c : {Case{"123456789012", "8"}, Case{"000000000000", "0"}, Case{"400638133393", "1"},
                         Case{"629104150021", "3"}, Case{"978030640615", "7"}, Case{"9638507", "4"},
                         Case{"7351353", "7"}, Case{"12A4", "1"}, Case{"1204", "1"}, Case{"", "0"}}) {
        EXPECT_EQ(GetModulo10(QString::fromLatin1(c.digits)), QString::fromLatin1(c.check)) << c.digits;
    }
}

TEST(BarCode, EdgeDrawsGiveThirteenDigits)
{
    struct Case {
        int32_t draw;
        const char* code;
    };
    for (const Case c : {
             Case{268435456, "2147483648003"},   // r × 1000 wraps to the lowest 32-bit number
             Case{-268435456, "2147483648003"},  // and so does its negative
             Case{0, "0000000000000"},
             Case{1, "1000000000009"},  // short numbers are padded on the right
             Case{-1, "1000000000009"},
             Case{4294968, "7040000000009"},  // wraps to 704
             Case{45021, "4502100000004"},
             Case{kFirstBarCodeDraw, "1375486296001"},
             Case{kEndBarCodeDraw - 1, "1603347088008"},
         }) {
        const QString code = barCodeFor(c.draw);
        EXPECT_EQ(code, QString::fromLatin1(c.code)) << c.draw;
        EXPECT_TRUE(hasValidCheckDigit(code)) << c.draw;
    }
}

TEST(BarCode, SeededDrawsAreValidEan13AndVaried)
{
    std::mt19937 random(20261216);
    std::set<QString> distinct;
    for (int i = 0; i < 100000; ++i) {
        const QString code = newBarCode(random);
        ASSERT_EQ(code.size(), 13) << code.toStdString();
        ASSERT_TRUE(allDigits(code)) << code.toStdString();
        ASSERT_TRUE(hasValidCheckDigit(code)) << code.toStdString();
        ASSERT_TRUE(isEan13(code)) << code.toStdString();
        if (i < 1000)
            distinct.insert(code);
    }
    EXPECT_EQ(distinct.size(), 1000u) << "the first thousand codes repeat";

    // The clock-seeded generator gives codes of the same kind.
    const QString a = newBarCode(), b = newBarCode();
    EXPECT_TRUE(isEan13(a) && isEan13(b)) << a.toStdString() << " " << b.toStdString();
    EXPECT_NE(a, b);
}

TEST(BarCode, OnlyThirteenDigitsWithTheirCheckDigitAreEan13)
{
    EXPECT_TRUE(isEan13("4006381333931"));
    EXPECT_TRUE(isEan13("0000000000000"));
    for (const char* text : {"4006381333932", "400638133393", "40063813339310", "40063813339a1", "", " 4006381333931",
                             "4006381333931 ", "4006381333931\n"})
        EXPECT_FALSE(isEan13(QString::fromLatin1(text))) << '"' << text << '"';
}
