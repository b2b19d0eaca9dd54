// The checks of values no column refuses by itself, as tables of cases.

#include "core/ValueChecks.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

using namespace brevant;

TEST(ValueChecks, APercentageLiesFromNoughtToAHundred)
{
    const struct {
        double percent;
        bool refused;
    } cases[] = {{0, false},   {100, false},  {12.5, false}, {-0.01, true}, {100.01, true},
                 {250, true},  {-10, true},   {std::numeric_limits<double>::quiet_NaN(), true},
                 {std::numeric_limits<double>::infinity(), true}};
    for (const auto& c : cases) {
        const auto refusal = core::percentageRefusal(c.percent, QStringLiteral("Discount"));
        EXPECT_EQ(refusal.has_value(), c.refused) << c.percent;
        if (refusal) {
            EXPECT_EQ(refusal->toStdString(), "Discount must be a percentage from 0 to 100.");
        }
    }
}

TEST(ValueChecks, ARangeOfDatesMayNotEndBeforeItStarts)
{
    const QDate jan1(2027, 1, 1), jan2(2027, 1, 2);
    const struct {
        QDate start, end;
        bool refused;
    } cases[] = {{jan1, jan2, false}, {jan1, jan1, false}, {jan2, jan1, true}, {QDate(), jan1, false}, {jan2, QDate(), false}};
    for (const auto& c : cases) {
        const auto refusal = core::dateRangeRefusal(c.start, c.end, QStringLiteral("Start date"), QStringLiteral("End date"));
        EXPECT_EQ(refusal.has_value(), c.refused) << c.start.toString().toStdString() << " " << c.end.toString().toStdString();
        if (refusal) {
            EXPECT_EQ(refusal->toStdString(), "End date must not be before Start date.");
        }
    }
}

TEST(ValueChecks, ADayThatMayNotLieAfterAnotherIsRefusedAfterIt)
{
    const QDate today(2027, 1, 2);
    const struct {
        QDate day;
        bool refused;
    } cases[] = {{today.addDays(-400), false}, {today, false}, {today.addDays(1), true}, {today.addYears(3), true},
                 {QDate(), false}};
    for (const auto& c : cases) {
        const auto refusal = core::dateAfterRefusal(c.day, today, QStringLiteral("Clear up to"), QStringLiteral("today"));
        EXPECT_EQ(refusal.has_value(), c.refused) << c.day.toString().toStdString();
        if (refusal) {
            EXPECT_EQ(refusal->toStdString(), "Clear up to must not be after today.");
        }
    }
}

TEST(ValueChecks, ANumberFieldHoldsANumber)
{
    QLocale::setDefault(QLocale::c());
    const struct {
        const char* typed;
        core::NumberKind kind;
        bool refused;
    } cases[] = {
        {"38", core::NumberKind::Whole, false},    {" 38 ", core::NumberKind::Whole, false},
        {"-2", core::NumberKind::Whole, false},    {"2.5", core::NumberKind::Whole, true},
        {"3O", core::NumberKind::Whole, true},     {"", core::NumberKind::Whole, true},
        {"ten", core::NumberKind::Whole, true},    {"7.25", core::NumberKind::Decimal, false},
        {"7,25x", core::NumberKind::Decimal, true}, {"", core::NumberKind::Decimal, true},
        {"1e999", core::NumberKind::Decimal, true}, {"abc", core::NumberKind::Decimal, true},
    };
    for (const auto& c : cases) {
        const auto refusal = core::numberRefusal(QString::fromLatin1(c.typed), c.kind, QStringLiteral("Hours"));
        EXPECT_EQ(refusal.has_value(), c.refused) << '"' << c.typed << '"';
        if (refusal) {
            EXPECT_TRUE(refusal->startsWith(QStringLiteral("Hours must be a "))) << refusal->toStdString();
        }
    }
}

TEST(ValueChecks, AnEMailAddressIsANameAtADomain)
{
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"anna@shop.com.au", true},   {"a.b-c+d@mail.example.org", true}, {"zoë@müller.de", true},
        {"anna", false},              {"anna@", false},                   {"@shop.com", false},
        {"anna@shop", false},         {"anna@@shop.com", false},          {"an na@shop.com", false},
        {"anna@shop..com", false},    {"anna@.shop.com", false},          {"anna@shop.com.", false},
        {"a@b@shop.com", false},      {"anna@-shop.com", false},          {"anna@shop.com\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::isEmailAddress(QString::fromUtf8(c.address)), c.valid) << c.address;
    EXPECT_FALSE(core::emailAddressRefusal(QString(), QStringLiteral("E-mail")).has_value()) << "an empty field is allowed";
    EXPECT_FALSE(core::emailAddressRefusal(QStringLiteral("  anna@shop.com "), QStringLiteral("E-mail")).has_value());
    const auto refusal = core::emailAddressRefusal(QStringLiteral("anna at shop"), QStringLiteral("E-mail"));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->startsWith(QStringLiteral("E-mail must be an e-mail address of the form name@domain")));
}

TEST(ValueChecks, AnAmountOrACountIsNotBelowNought)
{
    const struct {
        double value;
        bool refused;
    } cases[] = {{0, false}, {12.5, false}, {-0.01, true}, {-100, true}, {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto& c : cases) {
        const auto refusal = core::belowZeroRefusal(c.value, QStringLiteral("Discount limit"));
        EXPECT_EQ(refusal.has_value(), c.refused) << c.value;
        if (refusal) {
            EXPECT_EQ(refusal->toStdString(), "Discount limit must not be below 0.");
        }
    }
}

TEST(ValueChecks, AClockTimeIsFourDigitsOnTheTwentyFourHourClock)
{
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {
        {"0900", false}, {"1730", false}, {"0000", false}, {"2359", false}, {"2400", false}, {" 0830 ", false},
        {"", false},     {"   ", false},   {"2401", true},  {"2500", true},  {"0960", true},  {"900", true},
        {"09:00", true}, {"9am", true},    {"-100", true},  {"+900", true},  {"abcd", true},  {"12345", true},
        {"١٢٣٤", true},  // digits of another script
    };
    for (const auto& c : cases) {
        const auto refusal = core::clockTimeRefusal(QString::fromUtf8(c.typed), QStringLiteral("Hours between (from)"));
        EXPECT_EQ(refusal.has_value(), c.refused) << '"' << c.typed << '"';
        if (refusal) {
            EXPECT_EQ(refusal->toStdString(),
                      "Hours between (from) must be a time of four digits on the 24-hour clock, such as 0900 or 1730.");
        }
    }
}
