// The rules of a customer's regular-customer arrangement and group discounts on the demo folder:
// company 1 has the card types Gold (1000 to 1999; SMITH holds 1000, JONES 1001) and Silver
// (from 5000, no upper end; MULLER holds 5000); company 2 has Regulars (no range; BAKER holds
// 17). Rows written are read back with python3-dbf, and two processes saving the same card
// numbers at once never both keep one.

#include "customers/model/GroupDiscount.h"
#include "customers/model/LoyaltyArrangement.h"

#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

using namespace brevant;
using namespace brevant::customers;
namespace bt = brevant::test;

namespace {

class LoyaltyArrangementTest : public ::testing::Test {
protected:
    LoyaltyArrangementTest() { data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16}); }

    std::filesystem::path dataFolder() const { return folder / "data"; }
    std::unique_ptr<engine::Table> open(const char* table) { return engine::Table::open(dataFolder(), table); }

    // Removes the company's cards of a type, as if none had been issued yet.
    void removeCardsOf(const QString& type)
    {
        auto loyalty = open(data::qmloyalty::kTable);
        std::vector<uint32_t> cards;
        for (bool more = loyalty->first(); more; more = loyalty->next())
            if (QString::fromStdString(loyalty->value(data::qmloyalty::HOLDNAME).asString()).trimmed() == type)
                cards.push_back(loyalty->recno());
        for (uint32_t recno : cards)
            if (loyalty->go(recno))
                loyalty->remove();
    }
    void addCardType(int company, const char* name, int64_t first, int64_t last)
    {
        using namespace data::vrloyalty;
        auto types = open(kTable);
        types->insert();
        types->postChange([&] {
            types->setValue(COYCODE, engine::Value(company));
            types->setValue(LOYALTYPE, engine::Value(name));
            types->setValue(DOLLARVAL, engine::Value(0.01));
            types->setValue(CARDFIRST, engine::Value(first));
            types->setValue(CARDLAST, engine::Value(last));
        });
    }
    std::vector<bt::StoredRow> loyaltyRowsOf(const QString& code)
    {
        std::vector<bt::StoredRow> rows;
        for (auto& row : bt::storedRows(dataFolder() / data::qmloyalty::kFile))
            if (!row.deleted && row.values["CLICODE"].toString() == code)
                rows.push_back(row);
        return rows;
    }

    bt::TempFolder folder;
};

LoyaltyEntry cardEntry(const char* type, const char* number)
{
    return {.discount = QStringLiteral("10.00"),
            .customerType = CustomerType::Cash,
            .cardActive = true,
            .cardType = QString::fromUtf8(type),
            .cardNumber = QString::fromUtf8(number),
            .start = QDate(2026, 12, 16),
            .stop = QDate(2027, 12, 16)};
}

}  // namespace

TEST_F(LoyaltyArrangementTest, ACardTypesRangeProposesItsFirstNumberThenTheLastPlusOneAndRefusesWhatLiesOutside)
{
    removeCardsOf("Gold");
    ASSERT_TRUE(loyaltyRowsOf("SMITH").empty() && loyaltyRowsOf("JONES").empty());
    engine::SqlDatabase database(dataFolder());
    EXPECT_EQ(GetLoyaltyCardNo(database, 1, "Gold"), 1000);

    const LoyaltyOwner ngata{1, "NGATA"};
    const auto stored = findArrangement(database, ngata);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(SaveLoyalty(dataFolder(), cardEntry("Gold", "1000"), ngata, stored->listed));
    EXPECT_EQ(GetLoyaltyCardNo(database, 1, "Gold"), 1001);
    // Silver's range has no upper end; MULLER holds its first number.
    EXPECT_EQ(GetLoyaltyCardNo(database, 1, "Silver"), 5001);
    // No range: Regulars of company 2 go on from BAKER's 17.
    EXPECT_EQ(GetLoyaltyCardNo(database, 2, "Regulars"), 18);
    // A type that is not there proposes 0.
    EXPECT_EQ(GetLoyaltyCardNo(database, 1, "Bronze"), 0);

    const auto gold = findCardType(database, 1, "Gold");
    const auto silver = findCardType(database, 1, "Silver");
    ASSERT_TRUE(gold && silver);
    EXPECT_EQ(gold->first, 1000);
    EXPECT_EQ(gold->last, 1999);
    struct Case {
        const char* customer;
        int64_t number;
        const std::optional<CardType>* type;
        bool accepted;
    };
    const std::optional<CardType> none;
    for (const Case& c : {
             Case{"CHEN", 1001, &gold, true},
             Case{"CHEN", 1999, &gold, true},
             Case{"CHEN", 2000, &gold, false},     // past the range
             Case{"CHEN", 999, &gold, false},      // before it
             Case{"CHEN", 1000, &gold, false},     // NGATA's
             Case{"CHEN", 1000, &silver, false},   // NGATA's, under another type too
             Case{"NGATA", 1000, &gold, true},     // one's own number
             Case{"CHEN", 5000, &silver, false},   // MULLER's
             Case{"CHEN", 4999, &silver, false},
             Case{"CHEN", 900000, &silver, true},  // no upper end
             Case{"CHEN", 17, &none, true},        // BAKER's, but in company 2
             Case{"CHEN", 3, &none, true},         // a type that is gone has no range
         }) {
        SCOPED_TRACE(std::string(c.customer) + " " + std::to_string(c.number));
        EXPECT_EQ(CheckCardNo(database, {1, c.customer}, c.number, *c.type), c.accepted);
    }
}

TEST_F(LoyaltyArrangementTest, TheChecksOfSaveComeInTheirOrderWithTheFieldToFocus)
{
    struct Case {
        const char* what;
        bool adding;
        bool ticked;
        const char* number;
        const char* discount;
        QDate stop;
        std::optional<QString> refusal;
        std::optional<LoyaltyField> focus;
    };
    const QDate start(2026, 12, 16);
    const QDate yearOn(2027, 12, 16);
    const QString refused = "Duplicate loyalty card number. Or not in the specified range!";
    const QString notWhole = "Card Number must be a whole number.";
    const Case cases[] = {
        {"a new card box of blanks, not ticked", true, false, "   ", "10.00", yearOn, {}, {}},
        {"0, what a type without a range proposes", true, true, "0", "10.00", yearOn, refused, LoyaltyField::CardNumber},
        {"0 on a new arrangement, even without a card", true, false, "0", "10.00", yearOn, refused,
         LoyaltyField::CardNumber},
        {"0 after Edit: the card check decides", false, true, "0", "10.00", yearOn, {}, {}},
        {"a card number", true, true, "1002", "10.00", yearOn, {}, {}},
        {"not ticked: the card box is not written", false, false, "12a", "10.00", yearOn, {}, {}},
        {"an active card without a number", true, true, "", "10.00", yearOn, notWhole, LoyaltyField::CardNumber},
        {"an active card of blanks after Edit", false, true, "  ", "10.00", yearOn, notWhole, LoyaltyField::CardNumber},
        {"letters in the card number", false, true, "12a", "10.00", yearOn, notWhole, LoyaltyField::CardNumber},
        {"a fraction", true, true, "10.5", "10.00", yearOn, notWhole, LoyaltyField::CardNumber},
        {"blanks around the number", true, true, " 1002 ", "10.00", yearOn, {}, {}},
        {"a card ending the day it starts", true, true, "1002", "10.00", start, {}, {}},
        {"a card ending before it starts", true, true, "1002", "10.00", start.addDays(-1),
         "To must not be before Card active from.", LoyaltyField::Stop},
        {"the dates of a card that is not active", true, false, "", "10.00", start.addDays(-1), {}, {}},
        {"the card before the discount", true, true, "12a", "ten", yearOn, notWhole, LoyaltyField::CardNumber},
        {"a discount that is no number", true, false, "", "ten", yearOn, "Discount must be a number.",
         LoyaltyField::Discount},
        {"an empty discount", false, false, "", "", yearOn, "Discount must be a number.", LoyaltyField::Discount},
        {"a discount above 100", true, false, "", "100.01", yearOn, "Discount must be a percentage from 0 to 100.",
         LoyaltyField::Discount},
        {"a discount below 0", false, false, "", "-5", yearOn, "Discount must be a percentage from 0 to 100.",
         LoyaltyField::Discount},
        {"0 and 100 are percentages", true, false, "", "100", yearOn, {}, {}},
        {"no discount at all", true, false, "", "0", yearOn, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoyaltyEntry entry = cardEntry("Gold", c.number);
        entry.cardActive = c.ticked;
        entry.discount = c.discount;
        entry.stop = c.stop;
        const auto refusal = checkArrangement(entry, c.adding);
        EXPECT_EQ(refusal ? std::optional(refusal->message()) : std::nullopt, c.refusal);
        EXPECT_EQ(refusal ? refusal->focus() : std::nullopt, c.focus);
    }

    // The card box is converted strictly.
    EXPECT_EQ(wholeNumber("1002"), 1002);
    EXPECT_EQ(wholeNumber(" 1002 "), 1002);
    for (const char* text : {"", "10.5", "1e3", "12a", "abc"})
        EXPECT_FALSE(wholeNumber(text)) << text;

    // A type without a range and without cards proposes 0, which a new arrangement may not keep.
    engine::SqlDatabase database(dataFolder());
    addCardType(1, "Plain", 0, 0);
    EXPECT_EQ(GetLoyaltyCardNo(database, 1, "Plain"), 0);

    // What a new arrangement starts with, and a card's proposed period.
    EXPECT_EQ(newArrangement().discount, "10.00");
    EXPECT_FALSE(newArrangement().cardActive);
    EXPECT_FALSE(newArrangement().customerType);
    EXPECT_EQ(proposedCardPeriod(start).start, start);
    EXPECT_EQ(proposedCardPeriod(start).stop, QDate(2027, 12, 16));
    const std::vector<CardType> types = companyCardTypes(database, 1);
    EXPECT_DOUBLE_EQ(dollarValueOf(types, "Gold"), 0.02);
    EXPECT_DOUBLE_EQ(dollarValueOf(types, "Bronze"), 0.0);
}

TEST_F(LoyaltyArrangementTest, ACustomerWithoutAnArrangementGetsARowWithoutACardAsAnInvoiceCustomer)
{
    engine::SqlDatabase database(dataFolder());
    const LoyaltyOwner chen{1, "CHEN"};
    EXPECT_FALSE(findArrangement(database, chen));
    // What the screen holds for a new arrangement left as it opened.
    ASSERT_TRUE(SaveLoyalty(dataFolder(), newArrangement(), chen, std::nullopt));

    const auto rows = loyaltyRowsOf("CHEN");
    ASSERT_EQ(rows.size(), 1u);
    const QJsonObject& row = rows[0].values;
    EXPECT_EQ(row["COYCODE"].toInt(), 1);
    EXPECT_EQ(row["CLIENTCOY"].toString(), "CHEN-1");
    EXPECT_DOUBLE_EQ(row["DISCOUNT"].toDouble(), 10.0);
    EXPECT_EQ(row["LOYACTIVE"].toInt(), 0);
    EXPECT_EQ(row["CARDNUM"].toInt(), 0);
    EXPECT_DOUBLE_EQ(row["POINTS"].toDouble(), 0.0);
    EXPECT_EQ(row["HOLDNAME"].toString(), "");
    EXPECT_EQ(row["CUSTTYPE"].toString(), "INV");

    const auto shown = findArrangement(database, chen);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->entry.discount, "10.00");
    EXPECT_EQ(shown->entry.customerType, CustomerType::Invoice);
    EXPECT_FALSE(shown->entry.cardActive);
}

TEST_F(LoyaltyArrangementTest, ChangingAnArrangementWritesItsColumnsAndLeavesTheOthersAlone)
{
    engine::SqlDatabase database(dataFolder());
    const LoyaltyOwner smith{1, "SMITH"};
    const auto stored = findArrangement(database, smith);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->entry.cardType, "Gold");
    EXPECT_EQ(stored->entry.cardNumber, "1000");
    EXPECT_EQ(stored->entry.customerType, CustomerType::Cash);
    EXPECT_DOUBLE_EQ(stored->points, 250.0);
    // 250 points at 0.02 a point.
    EXPECT_EQ(dollarValueText(stored->points, findCardType(database, 1, "Gold")->dollarValue),
              "Accumulated dollar value :5.00");
    EXPECT_EQ(pointsText(stored->points), "Accumulated points : 250.00");
    EXPECT_EQ(redemptionText(500), "Minimum points required for redemption : 500.00");

    const auto before = loyaltyRowsOf("SMITH").at(0);
    LoyaltyEntry entry = stored->entry;
    entry.discount = " 12.5";
    entry.customerType.reset();  // neither chosen: an invoice customer
    entry.cardActive = false;
    ASSERT_TRUE(SaveLoyalty(dataFolder(), entry, smith, stored->listed));

    const auto after = loyaltyRowsOf("SMITH").at(0);
    EXPECT_DOUBLE_EQ(after.values["DISCOUNT"].toDouble(), 12.5);
    EXPECT_EQ(after.values["LOYACTIVE"].toInt(), 0);
    EXPECT_EQ(after.values["CARDNUM"].toInt(), 0);
    EXPECT_EQ(after.values["HOLDNAME"].toString(), "");
    EXPECT_EQ(after.values["CUSTTYPE"].toString(), "INV");
    for (const char* kept : {"COYCODE", "LINKCODE", "CLICODE", "CLIENTCOY", "STARTDATE", "STOPDATE", "EXPDATE", "POINTS"})
        EXPECT_EQ(after.bytes[kept], before.bytes[kept]) << kept;

    // A discount or card box that is no number writes nothing.
    const auto bytesBefore = bt::fileBytes(dataFolder() / data::qmloyalty::kFile);
    LoyaltyEntry noDiscount;
    noDiscount.discount = "ten";
    for (const LoyaltyEntry& bad : {noDiscount, cardEntry("Gold", "12a")}) {
        EXPECT_TRUE(SaveLoyalty(dataFolder(), bad, smith, stored->listed).isRefused());
        EXPECT_TRUE(SaveLoyalty(dataFolder(), bad, {1, "CHEN"}, std::nullopt).isRefused());
    }
    EXPECT_EQ(bt::fileBytes(dataFolder() / data::qmloyalty::kFile), bytesBefore);

    // The card check under the lock, finding the number another customer's, writes nothing either.
    const LoyaltyWrite taken = SaveLoyalty(dataFolder(), cardEntry("Gold", "1001"), smith, stored->listed);
    EXPECT_TRUE(taken.isRefused());
    EXPECT_EQ(taken.message(), kCardNumberRefused);
    EXPECT_EQ(taken.focus(), LoyaltyField::CardNumber);
    EXPECT_EQ(bt::fileBytes(dataFolder() / data::qmloyalty::kFile), bytesBefore);

    // Deleting takes only the customer's own row, as it was shown.
    data::ListedRecord asJones = stored->listed;
    asJones.identity[1].second = engine::Value("JONES");
    EXPECT_TRUE(deleteArrangement(dataFolder(), asJones).isRefused());
    EXPECT_TRUE(deleteArrangement(dataFolder(), stored->listed));
    EXPECT_TRUE(loyaltyRowsOf("SMITH").empty());
    EXPECT_EQ(loyaltyRowsOf("JONES").size(), 1u);
}

TEST_F(LoyaltyArrangementTest, TwoWorkstationsSavingTheSameCardNumbersAtOnceNeverBothKeepOne)
{
    constexpr int kEach = 150;
    for (const char* mode : {"add", "edit"}) {
        SCOPED_TRACE(mode);
        const int64_t first = std::string(mode) == "add" ? 1100 : 1400;
        if (std::string(mode) == "edit") {
            // Every customer of both workstations has an arrangement without a card.
            for (const char* prefix : {"EA", "EB"})
                for (int i = 0; i < kEach; ++i)
                    ASSERT_TRUE(SaveLoyalty(dataFolder(), newArrangement(), {1, prefix + QString::number(i)}, std::nullopt));
        }
        const auto go = folder / (std::string("go-") + mode);
        QProcess workstations[2];
        const char* prefixes[2] = {std::string(mode) == "add" ? "A" : "EA", std::string(mode) == "add" ? "B" : "EB"};
        for (int w = 0; w < 2; ++w) {
            workstations[w].start(BREVANT_LOYALTY_CARD_SAVER,
                                  {QString::fromStdString(dataFolder().string()), "1", mode, prefixes[w],
                                   QString::number(first), QString::number(kEach), QString::fromStdString(go.string())});
            ASSERT_TRUE(workstations[w].waitForStarted(10000));
        }
        // Both have opened the tables and wait for the word.
        QThread::msleep(300);
        std::ofstream(go).put('\n');
        std::multiset<int64_t> kept;
        long long began[2] = {}, ended[2] = {};
        for (int w = 0; w < 2; ++w) {
            QProcess& p = workstations[w];
            ASSERT_TRUE(p.waitForFinished(60000));
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
                if (line.startsWith("began "))
                    began[w] = line.mid(6).toLongLong();
                else if (line.startsWith("ended "))
                    ended[w] = line.mid(6).toLongLong();
                else if (!line.isEmpty())
                    kept.insert(line.toLongLong());
            }
        }
        // The two were saving at the same time: each began before the other ended.
        EXPECT_LT(began[0], ended[1]) << "the workstations did not overlap";
        EXPECT_LT(began[1], ended[0]) << "the workstations did not overlap";
        // Each number kept by exactly one workstation, and stored exactly once.
        EXPECT_EQ(kept.size(), size_t(kEach));
        EXPECT_EQ(std::set<int64_t>(kept.begin(), kept.end()).size(), size_t(kEach));
        std::map<int64_t, int> stored;
        for (const auto& row : bt::storedRows(dataFolder() / data::qmloyalty::kFile))
            if (!row.deleted && row.values["CARDNUM"].toInteger() >= first && row.values["CARDNUM"].toInteger() < first + kEach)
                ++stored[row.values["CARDNUM"].toInteger()];
        EXPECT_EQ(stored.size(), size_t(kEach));
        for (const auto& [number, times] : stored)
            EXPECT_EQ(times, 1) << number;
    }
}

TEST_F(LoyaltyArrangementTest, GroupDiscountsAreCheckedDescribedAndWrittenForTheCustomer)
{
    struct Case {
        bool groupValid;
        const char* discount;
        std::optional<QString> refusal;  // "" refused without a word
        std::optional<DiscountField> focus;
    };
    const QString aboveZero = "Please enter a value greater than zero in the discount field!";
    for (const Case& c : {
             Case{false, "5", "Please select a valid stock group to apply the discount to!", DiscountField::Group},
             Case{true, "", "", {}},
             Case{true, "  ", "", {}},
             Case{true, "0", aboveZero, DiscountField::Discount},
             Case{true, "0.00", aboveZero, DiscountField::Discount},
             Case{true, "-5", aboveZero, DiscountField::Discount},
             Case{true, "abc", "Discount (%) must be a number.", DiscountField::Discount},
             Case{true, "12a", "Discount (%) must be a number.", DiscountField::Discount},
             Case{true, "100.5", "Discount (%) must be a percentage from 0 to 100.", DiscountField::Discount},
             Case{true, "100", {}, {}},
             Case{true, "0.01", {}, {}},
             Case{true, "12.5", {}, {}},
         }) {
        SCOPED_TRACE(std::string(c.groupValid ? "valid " : "invalid ") + c.discount);
        const auto refusal = checkGroupDiscount({.group = "SHAMPOO", .groupValid = c.groupValid, .discount = c.discount});
        EXPECT_EQ(refusal ? std::optional(refusal->message()) : std::nullopt, c.refusal);
        EXPECT_EQ(refusal ? refusal->focus() : std::nullopt, c.focus);
    }

    engine::SqlDatabase database(dataFolder());
    const auto shampoo = stockGroupDescription(database, 1, "SHAMPOO");
    ASSERT_TRUE(shampoo);
    EXPECT_FALSE(shampoo->isEmpty());
    EXPECT_EQ(groupDescriptionText("SHAMPOO", shampoo), *shampoo);
    EXPECT_FALSE(stockGroupDescription(database, 2, "SHAMPOO")) << "another company's groups";
    EXPECT_EQ(groupDescriptionText("NOPE", stockGroupDescription(database, 1, "NOPE")), "No matching group.");
    EXPECT_EQ(groupDescriptionText("", std::nullopt), "");

    const auto discounts = database.query(customerDiscountsStatement(), customerDiscountsParameters(1, "SMITH"));
    ASSERT_EQ(discounts.size(), 2u);
    const auto listed = [&](size_t row) {
        return data::ListedRecord{uint32_t(discounts.rows[row][size_t(discounts.columnIndex("_RECNO"))].asInt()),
                                  {{"COYCODE", engine::Value(1)},
                                   {"CLICODE", engine::Value("SMITH")},
                                   {"STKGRP", discounts.rows[row][size_t(discounts.columnIndex("STKGRP"))]}}};
    };
    // The same group again, and the second row changed.
    ASSERT_TRUE(saveGroupDiscount(dataFolder(), 1, "SMITH", {.group = "SHAMPOO", .groupValid = true, .discount = "3.5"},
                                  std::nullopt));
    ASSERT_TRUE(saveGroupDiscount(dataFolder(), 1, "SMITH", {.group = "POLISH", .groupValid = true, .discount = "7.25"},
                                  listed(1)));
    EXPECT_EQ(database.query(customerDiscountsStatement(), customerDiscountsParameters(1, "SMITH")).size(), 3u);
    std::vector<std::string> rows;
    for (const auto& row : bt::storedRows(dataFolder() / data::qmcustdisc::kFile))
        if (!row.deleted && row.values["CLICODE"].toString() == "SMITH")
            rows.push_back(row.values["STKGRP"].toString().toStdString() + "=" +
                           QString::number(row.values["DISCOUNT"].toDouble()).toStdString() + " " +
                           row.values["CLIENTCOY"].toString().toStdString() + " " +
                           std::to_string(row.values["COYCODE"].toInt()));
    EXPECT_EQ(rows, (std::vector<std::string>{"SHAMPOO=15 SMITH-1 1", "POLISH=7.25 SMITH-1 1", "SHAMPOO=3.5 SMITH-1 1"}));
}
