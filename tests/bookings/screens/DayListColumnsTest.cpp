// The grid's columns of the day list on the demo folder: names, notes, the staff member's first
// name, the customer's phone, the 12-hour arrival and the reason's description.

#include "bookings/model/DayList.h"
#include "bookings/screens/DayListColumns.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "support/TempFolder.h"
#include "ui/common/QueryListModel.h"

#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

TEST(DayListColumns, EachBookingShowsItsLookedUpTexts)
{
    bt::TempFolder folder;
    const QDate today(2026, 12, 16);
    data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
    engine::SqlDatabase database(folder / "data");
    bookings::DayList list(database, data::demo::kCompany);
    ASSERT_GE(list.refresh(today, bookings::DayList::Mode::Plain, -1, 0), 0);
    const auto lookups = std::make_shared<bookings::DayListLookups>(
        bookings::lookUpDayList(database, list.rows(), data::demo::kCompany));
    ui::QueryListModel model(bookings::dayListColumns(lookups));
    model.setResult(list.rows());
    ASSERT_EQ(model.rowCount(), list.size());
    struct Line {
        QString name, arrival, staff, phone, reason;
    };
    std::vector<Line> lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto cell = [&](int column) { return model.index(row, column).data().toString(); };
        using bookings::DayListColumn;
        lines.push_back({cell(DayListColumn::Name), cell(DayListColumn::Arrival), cell(DayListColumn::Staff),
                         cell(DayListColumn::Phone), cell(DayListColumn::Reason)});
    }

    const auto& rows = list.rows();
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& row = rows.rows[i];
        auto column = [&](const char* name) { return QString::fromStdString(row[size_t(rows.columnIndex(name))].asString()); };
        EXPECT_EQ(lines[i].name, column("PARTY"));
        EXPECT_EQ(lines[i].arrival.isEmpty(), column("ARRIVAL").isEmpty());
        // Independent lookups, straight from the tables.
        if (!column("SERVER").isEmpty()) {
            auto users = engine::Table::open(folder / "data", "QELPWORD");
            ASSERT_TRUE(users->locate("USERNO", engine::Value(column("SERVER").toStdString())));
            EXPECT_EQ(lines[i].staff.toStdString(), users->value("FNAME").asString());
        }
        if (!column("CLICODE").isEmpty()) {
            auto contacts = engine::Table::open(folder / "data", "CLIWIP");
            ASSERT_TRUE(contacts->locate("CLIENTCOY", engine::Value(column("CLICODE").toStdString() + "-1")));
            EXPECT_EQ(lines[i].phone.toStdString(), contacts->value("PHONENUM").asString());
        } else {
            EXPECT_TRUE(lines[i].phone.isEmpty());
        }
        if (!column("SERVICE").isEmpty()) {
            auto services = engine::Table::open(folder / "data", "VRSERVICE");
            services->setOrder("");
            bool more = services->first();
            while (more && !(services->value("COYCODE").asInt() == 1 &&
                             services->value("SERVCODE").asString() == column("SERVICE").toStdString()))
                more = services->next();
            ASSERT_TRUE(more);
            EXPECT_EQ(lines[i].reason.toStdString(), services->value("SERVDESCR").asString());
        }
    }
}
