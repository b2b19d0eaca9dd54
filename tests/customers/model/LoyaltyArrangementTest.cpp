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

    auto loyalty = open(data::qmloyalty::kTable);
    const LoyaltyOwner ngata{1, "NGATA"};
    const auto stored = findArrangement(database, ngata);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(loyalty->go(stored->recno));
    ASSERT_EQ(SaveLoyalty(*loyalty, cardEntry("Gold", "1000"), ngata, false), LoyaltyWrite::Written);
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

TEST_F(LoyaltyArrangementTest, SaveChecksTheCardNumberOnlyWhereItMust)
{
    struct Case {
        bool adding;
        bool ticked;
        const char* number;
        CardCheck check;
    };
    for (const Case& c : {
             Case{true, true, "", CardCheck::None},
             Case{true, true, "   ", CardCheck::None},
             Case{true, true, "0", CardCheck::Refuse},   // what a type without a range proposes
             Case{true, false, "0", CardCheck::Refuse},
             Case{true, true, "1002", CardCheck::CheckNumber},
             Case{true, false, "1002", CardCheck::None},
             Case{false, true, "0", CardCheck::CheckNumber},
             Case{false, true, "", CardCheck::CheckNumber},
             Case{false, false, "1002", CardCheck::None},
         }) {
        SCOPED_TRACE(std::string(c.adding ? "adding " : "editing ") + (c.ticked ? "ticked " : "") + c.number);
        LoyaltyEntry entry = cardEntry("Gold", c.number);
        entry.cardActive = c.ticked;
        EXPECT_EQ(cardCheckOnSave(entry, c.adding), c.check);
    }

    // The card box is converted strictly.
    EXPECT_EQ(wholeNumber("1002"), 1002);
    EXPECT_EQ(wholeNumber(" 1002 "), 1002);
    for (const char* text : {"", "10.5", "1e3", "12a", "abc"})
        EXPECT_FALSE(wholeNumber(text)) << text;
    EXPECT_EQ(invalidNumberMessage("12a"), "'12a' is not a valid integer value");

    // A type without a range and without cards proposes 0, which a new arrangement may not keep.
    engine::SqlDatabase database(dataFolder());
    addCardType(1, "Plain", 0, 0);
    EXPECT_EQ(GetLoyaltyCardNo(database, 1, "Plain"), 0);
}

TEST_F(LoyaltyArrangementTest, ACustomerWithoutAnArrangementGetsARowWithoutACardAsAnInvoiceCustomer)
{
    engine::SqlDatabase database(dataFolder());
    const LoyaltyOwner chen{1, "CHEN"};
    EXPECT_FALSE(findArrangement(database, chen));
    auto loyalty = open(data::qmloyalty::kTable);
    // What the screen holds for a new arrangement left as it opened.
    const LoyaltyEntry entry{.discount = QStringLiteral("10.00")};
    ASSERT_EQ(SaveLoyalty(*loyalty, entry, chen, true), LoyaltyWrite::Written);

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
    auto loyalty = open(data::qmloyalty::kTable);
    ASSERT_TRUE(loyalty->go(stored->recno));
    LoyaltyEntry entry = stored->entry;
    entry.discount = " 12.5";
    entry.customerType.reset();  // neither chosen: an invoice customer
    entry.cardActive = false;
    ASSERT_EQ(SaveLoyalty(*loyalty, entry, smith, false), LoyaltyWrite::Written);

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
    for (const LoyaltyEntry& bad : {LoyaltyEntry{.discount = "ten"}, cardEntry("Gold", "12a")}) {
        EXPECT_EQ(SaveLoyalty(*loyalty, bad, smith, false), LoyaltyWrite::Failed);
        EXPECT_EQ(SaveLoyalty(*loyalty, bad, {1, "CHEN"}, true), LoyaltyWrite::Failed);
        EXPECT_EQ(loyalty->state(), engine::Table::State::Browse);
    }
    EXPECT_EQ(bt::fileBytes(dataFolder() / data::qmloyalty::kFile), bytesBefore);

    // A check under the lock that gives the number away writes nothing either.
    EXPECT_EQ(SaveLoyalty(*loyalty, cardEntry("Gold", "1500"), smith, false, [] { return false; }),
              LoyaltyWrite::Refused);
    EXPECT_EQ(bt::fileBytes(dataFolder() / data::qmloyalty::kFile), bytesBefore);

    // Deleting takes only the customer's own row.
    EXPECT_FALSE(deleteArrangement(*loyalty, stored->recno, {1, "JONES"}));
    EXPECT_TRUE(deleteArrangement(*loyalty, stored->recno, smith));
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
            auto loyalty = open(data::qmloyalty::kTable);
            for (const char* prefix : {"EA", "EB"})
                for (int i = 0; i < kEach; ++i)
                    ASSERT_EQ(SaveLoyalty(*loyalty, {.discount = "10"}, {1, prefix + QString::number(i)}, true),
                              LoyaltyWrite::Written);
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
        DiscountCheck check;
    };
    for (const Case& c : {
             Case{false, "5", DiscountCheck::InvalidGroup},
             Case{true, "", DiscountCheck::NothingToDo},
             Case{true, "  ", DiscountCheck::NothingToDo},
             Case{true, "0", DiscountCheck::NotAboveZero},
             Case{true, "0.00", DiscountCheck::NotAboveZero},
             Case{true, "-5", DiscountCheck::NotAboveZero},
             Case{true, "abc", DiscountCheck::NotAboveZero},
             Case{true, "0.01", DiscountCheck::Write},
             Case{true, "12.5", DiscountCheck::Write},
         }) {
        SCOPED_TRACE(std::string(c.groupValid ? "valid " : "invalid ") + c.discount);
        EXPECT_EQ(checkGroupDiscount(c.groupValid, c.discount), c.check);
    }
    EXPECT_EQ(refusalMessage(DiscountCheck::InvalidGroup), "Please select a valid stock group to apply the discount to!");
    EXPECT_EQ(refusalMessage(DiscountCheck::NotAboveZero),
              "Please enter a value greater than zero in the discount field!");

    engine::SqlDatabase database(dataFolder());
    const auto shampoo = stockGroupDescription(database, 1, "SHAMPOO");
    ASSERT_TRUE(shampoo);
    EXPECT_FALSE(shampoo->isEmpty());
    EXPECT_EQ(groupDescriptionText("SHAMPOO", shampoo), *shampoo);
    EXPECT_FALSE(stockGroupDescription(database, 2, "SHAMPOO")) << "another company's groups";
    EXPECT_EQ(groupDescriptionText("NOPE", stockGroupDescription(database, 1, "NOPE")), "No matching group.");
    EXPECT_EQ(groupDescriptionText("", std::nullopt), "");

    auto discounts = customerDiscounts(database, 1, "SMITH");
    ASSERT_EQ(discounts->size(), 2u);
    ASSERT_TRUE(saveGroupDiscount(*discounts, std::nullopt, 1, "SMITH", "SHAMPOO", 3.5));  // the same group again
    ASSERT_TRUE(saveGroupDiscount(*discounts, size_t(1), 1, "SMITH", "POLISH", 7.25));
    EXPECT_EQ(discounts->size(), 3u);
    std::vector<std::string> rows;
    for (const auto& row : bt::storedRows(dataFolder() / data::qmcustdisc::kFile))
        if (!row.deleted && row.values["CLICODE"].toString() == "SMITH")
            rows.push_back(row.values["STKGRP"].toString().toStdString() + "=" +
                           QString::number(row.values["DISCOUNT"].toDouble()).toStdString() + " " +
                           row.values["CLIENTCOY"].toString().toStdString() + " " +
                           std::to_string(row.values["COYCODE"].toInt()));
    EXPECT_EQ(rows, (std::vector<std::string>{"SHAMPOO=15 SMITH-1 1", "POLISH=7.25 SMITH-1 1", "SHAMPOO=3.5 SMITH-1 1"}));
}
