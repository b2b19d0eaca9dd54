// The three searches above the bookings grid, typed into the real fields: names in any letter
// case, reasons by containment with their label, staff ids exactly with the staff member's name,
// and the whole day back when a field is emptied or nothing matches.

#include "BookingsScreenSupport.h"

#include "bookings/screens/DayListColumns.h"
#include "engine/Table.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace brevant;
using bookings::DayListColumn;
namespace bt = brevant::test;

namespace {

class Searches : public bt::BookingsScreenTest {
protected:
    Searches()
    {
        add("Anna Smith", "09:00:00", "CUT", "101", bt::kQuietDay, {});
        add("KEITH BROWN", "10:00:00", "CUTX", "102", bt::kQuietDay, {});
        add("Bob Jones", "11:00:00", "WASH", "101", bt::kQuietDay, {});
        add("Kate O'Brien 100%", "12:00:00", "", "", bt::kQuietDay, {});
        // Listed on the day only by its reminder.
        add("Smithers", "08:00:00", "CUT", "101", bt::kQuietDay.addDays(1), bt::kQuietDay);
        open();
        chooseDay(bt::kQuietDay);
    }

    void add(const char* party, const char* arrival, const char* service, const char* server, const QDate& day,
             const QDate& reminder)
    {
        const QDate remDate = reminder.isValid() ? reminder : day.addDays(-730);
        addBooking({{"COYCODE", engine::Value(1)},
                    {"PARTY", engine::Value(party)},
                    {"ARRIVAL", engine::Value(arrival)},
                    {"SERVICE", engine::Value(service)},
                    {"SERVER", engine::Value(server)},
                    {"BOOKDATE", engine::Value(engine::Date{day.year(), day.month(), day.day()})},
                    {"REMDATE", engine::Value(engine::Date{remDate.year(), remDate.month(), remDate.day()})},
                    {"PARTYSIZE", engine::Value(reminder.isValid() ? 1 : 0)},
                    {"TYPE", engine::Value("POS")}});
    }

    std::vector<QString> names() const
    {
        auto listed = column(DayListColumn::Name);
        std::sort(listed.begin(), listed.end());
        return listed;
    }

    const std::vector<QString> wholeDay = {"Anna Smith", "Bob Jones", "KEITH BROWN", "Kate O'Brien 100%", "Smithers"};
};

}  // namespace

TEST_F(Searches, TheNameSearchFindsTheDaysOwnBookingsInAnyLetterCase)
{
    ASSERT_EQ(names(), wholeDay);
    typeInto(form->nameSearch, "iTh");
    EXPECT_EQ(names(), (std::vector<QString>{"Anna Smith", "KEITH BROWN"})) << "not the reminder-only Smithers";
    EXPECT_TRUE(panel().name->text() == "Anna Smith" || panel().name->text() == "KEITH BROWN");
    typeInto(form->nameSearch, "nobody");
    EXPECT_TRUE(names().empty());
    typeInto(form->nameSearch, "   ");
    EXPECT_EQ(names(), wholeDay) << "blanks give the whole day, reminders included";
    form->nameSearch->clear();
    EXPECT_EQ(names(), wholeDay);
}

TEST_F(Searches, TheReasonListGoesByContainmentAndItsLabelByTheExactCode)
{
    struct Case {
        const char* typed;
        std::vector<QString> listed;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"CU", {"Anna Smith", "KEITH BROWN"}, "This code is not an exact match."},
        {"CUT", {"Anna Smith", "KEITH BROWN"}, "Cut and style"},
        {"WASH", {"Bob Jones"}, "Wash and blow-dry"},
        // Nothing of the day: the whole day again, the label still about the code.
        {"PERM", {"Anna Smith", "Bob Jones", "KEITH BROWN", "Kate O'Brien 100%", "Smithers"}, "Permanent wave"},
        {"ZZ", {"Anna Smith", "Bob Jones", "KEITH BROWN", "Kate O'Brien 100%", "Smithers"}, "This code is not an exact match."},
        {"", {"Anna Smith", "Bob Jones", "KEITH BROWN", "Kate O'Brien 100%", "Smithers"}, ""},
    };
    for (const auto& c : cases) {
        typeInto(form->reasonSearch, c.typed);
        EXPECT_EQ(names(), c.listed) << c.typed;
        EXPECT_EQ(form->reasonSearchLabel->text(), c.label) << c.typed;
    }
    typeInto(form->reasonSearch, "PERM");
    EXPECT_EQ(panel().name->text(), "") << "no match clears the entry fields";
}

TEST_F(Searches, TheStaffListGoesByTheExactIdAndNamesTheStaffMember)
{
    struct Case {
        const char* typed;
        std::vector<QString> listed;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"101", {"Anna Smith", "Bob Jones"}, "Ben Tarrant"},
        {"10", {"Anna Smith", "Bob Jones", "KEITH BROWN", "Kate O'Brien 100%", "Smithers"}, "Staff id not found."},
        {"103", {"Anna Smith", "Bob Jones", "KEITH BROWN", "Kate O'Brien 100%", "Smithers"}, "Dev Raman"},
        {"102", {"KEITH BROWN"}, "Carla Esposito"},
        {"", {"Anna Smith", "Bob Jones", "KEITH BROWN", "Kate O'Brien 100%", "Smithers"}, ""},
    };
    for (const auto& c : cases) {
        typeInto(form->staffSearch, c.typed);
        EXPECT_EQ(names(), c.listed) << c.typed;
        EXPECT_EQ(form->staffSearchLabel->text(), c.label) << c.typed;
    }
}

TEST_F(Searches, QuotesPercentAndSqlWordsAreOnlyEverSearchedFor)
{
    const auto rowsBefore = bookingsByPython().size();
    struct Case {
        QLineEdit* field;
        const char* typed;
        std::vector<QString> listed;
    };
    const std::vector<QString> none;
    const std::vector<Case> cases = {
        {form->nameSearch, "o'b", {"Kate O'Brien 100%"}},
        {form->nameSearch, "100%", {"Kate O'Brien 100%"}},
        {form->nameSearch, "'; DROP TABLE VRBOOKING; --", none},
        {form->nameSearch, "\" OR 1=1 --", none},
        {form->reasonSearch, "' OR '1'='1", wholeDay},
        {form->staffSearch, "101' OR SERVER <> '", wholeDay},
    };
    for (const auto& c : cases) {
        typeInto(c.field, c.typed);
        EXPECT_EQ(names(), c.listed) << c.typed;
        c.field->clear();
    }
    EXPECT_EQ(bookingsByPython().size(), rowsBefore);
    EXPECT_EQ(names(), wholeDay);
}
