// The bookings screen's day list on a real data folder: which bookings a day lists, in which
// order, and which row is current after each kind of refresh.

#include "bookings/model/DayList.h"
#include "data/TableDefinition.h"
#include "engine/Table.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

struct Booking {
    int company;
    const char* party;
    const char* arrival;
    QDate day;
    QDate reminder;
};

engine::Date date(const QDate& d) { return engine::Date{d.year(), d.month(), d.day()}; }

void makeBookings(const bt::TempFolder& folder, const std::vector<Booking>& bookings)
{
    for (const auto& table : data::allTableDefinitions())
        if (table.name == "VRBOOKING")
            data::createDefinedTable(folder.path(), table);
    auto t = engine::Table::open(folder.path(), "VRBOOKING");
    for (const auto& b : bookings) {
        t->insert();
        t->setValue("COYCODE", engine::Value(b.company));
        t->setValue("PARTY", engine::Value(b.party));
        t->setValue("ARRIVAL", engine::Value(b.arrival));
        t->setValue("BOOKDATE", engine::Value(date(b.day)));
        t->setValue("REMDATE", engine::Value(date(b.reminder)));
        t->post();
    }
}

std::vector<std::string> parties(const bookings::DayList& list)
{
    std::vector<std::string> names;
    for (const auto& row : list.rows().rows)
        names.push_back(row[size_t(list.rows().columnIndex("PARTY"))].asString());
    return names;
}

const QDate kNinth(2026, 12, 9), kTenth(2026, 12, 10), kLongAgo(2024, 12, 10);

}  // namespace

TEST(DayList, ADayListsItsBookingsAndThoseWhoseReminderFallsOnItInArrivalOrder)
{
    bt::TempFolder folder;
    makeBookings(folder, {
                             {1, "Tenth late", "15:00:00", kTenth, kLongAgo},
                             {1, "Tenth with reminder", "09:30:00", kTenth, kNinth},
                             {1, "Ninth", "11:00:00", kNinth, kLongAgo},
                             {2, "Other company", "10:00:00", kTenth, kNinth},
                         });
    engine::SqlDatabase database(folder.path());
    bookings::DayList list(database, 1);
    EXPECT_EQ(list.refresh(kTenth, bookings::DayList::Mode::Plain, -1, 0), 0);
    EXPECT_EQ(parties(list), (std::vector<std::string>{"Tenth with reminder", "Tenth late"}));
    EXPECT_EQ(list.refresh(kNinth, bookings::DayList::Mode::Plain, -1, 0), 0);
    EXPECT_EQ(parties(list), (std::vector<std::string>{"Tenth with reminder", "Ninth"}));
    EXPECT_EQ(list.refresh(QDate(2026, 12, 11), bookings::DayList::Mode::Plain, -1, 0), -1);
}

TEST(DayList, TheCurrentRowAfterARefreshFollowsTheMode)
{
    bt::TempFolder folder;
    makeBookings(folder, {{1, "A", "09:00:00", kTenth, kLongAgo},
                          {1, "B", "10:00:00", kTenth, kLongAgo},
                          {1, "C", "11:00:00", kTenth, kLongAgo}});
    engine::SqlDatabase database(folder.path());
    bookings::DayList list(database, 1);
    using Mode = bookings::DayList::Mode;
    ASSERT_EQ(list.refresh(kTenth, Mode::Plain, -1, 0), 0);
    EXPECT_EQ(list.refresh(kTenth, Mode::Added, 0, 0), 2);
    // Edited with the count unchanged: back to the same booking, found by its number.
    EXPECT_EQ(list.refresh(kTenth, Mode::Edited, 1, 3), 1);
    // The edit moved B after C: still B.
    {
        auto t = engine::Table::open(folder.path(), "VRBOOKING");
        ASSERT_TRUE(t->locate("PARTY", engine::Value("B")));
        t->edit();
        t->setValue("ARRIVAL", engine::Value("12:00:00"));
        t->post();
    }
    EXPECT_EQ(list.refresh(kTenth, Mode::Edited, 1, 3), 2);
    EXPECT_EQ(parties(list)[2], "B");
    // A count that changed meanwhile: the first row.
    EXPECT_EQ(list.refresh(kTenth, Mode::Edited, 2, 4), 0);
}
