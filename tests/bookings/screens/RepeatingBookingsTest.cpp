// "Repeat" on the bookings screen, through its real widgets on a demo folder, read back with
// python3-dbf: a repeat saved as one booking a day with the series table made for it, its
// refusals, the question about days its staff member is booked already, the repeat only for a
// new booking, and "Delete" on a booking of a repeat: this one, this and the following, Cancel.

#include "BookingsScreenSupport.h"

#include "bookings/screens/BookingRepeatFields.h"
#include "bookings/screens/DayListColumns.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class Repeating : public bt::BookingsScreenTest {
protected:
    // "New booking" on `day` for a walk-in with staff member 101 at 10:15, a reminder the day
    // before at noon, and "Repeat" ticked: every `every` `unit` ("days", "weeks", "months").
    bookings::BookingRepeatFields& newRepeat(const QDate& day, int every, const char* unit)
    {
        chooseDay(day);
        form->newBookingButton->click();
        auto& p = panel();
        typeInto(p.name, "Rita Repeat");
        QTest::keyClick(p.name, Qt::Key_Return);
        typeInto(p.arrival, "101500");
        typeInto(p.staffId, "101");
        p.reminder->click();
        auto& r = *p.repeat;
        r.repeatBox->click();
        r.every->setValue(every);
        r.unit->setCurrentText(unit);
        return r;
    }

    // "Delete" on Rita's booking `bookingId` listed on `day`, the choice answered with `answer`
    // ("" for Cancel).
    void deleteOn(const QDate& day, int64_t bookingId, const QString& answer)
    {
        chooseDay(day);
        const int row = form->dayList()->rowOf(bookingId);
        ASSERT_GE(row, 0);
        chooseRow(row);
        prompts->shown.clear();
        prompts->choiceAnswers = {answer};
        form->deleteButton->click();
    }

    // VRBOOKING rows of Rita's as python3-dbf reads them, in record order.
    std::vector<QJsonObject> ritasRows()
    {
        std::vector<QJsonObject> rows;
        for (const QJsonObject& row : rowsByPython("VRBOOKING"))
            if (row["PARTY"].toString() == "Rita Repeat")
                rows.push_back(row);
        return rows;
    }

    static std::vector<QString> values(const std::vector<QJsonObject>& rows, const char* column)
    {
        std::vector<QString> texts;
        for (const QJsonObject& row : rows)
            texts.push_back(row[column].isBool() ? QString(row[column].toBool() ? "deleted" : "")
                                                 : row[column].toVariant().toString());
        return texts;
    }
};

}  // namespace

TEST_F(Repeating, ARepeatIsSavedAsOneOrdinaryBookingADayWithItsSeriesTableMadeForIt)
{
    auto& f = open();
    ASSERT_FALSE(std::filesystem::exists(dataFolder() / "VRBookRepeat.dbf"));
    // Unticked, the repeat's fields are not worked; ticked, the end chosen is.
    chooseDay(bt::kQuietDay);
    f.newBookingButton->click();
    auto& r = *panel().repeat;
    EXPECT_TRUE(r.repeatBox->isEnabled());
    EXPECT_FALSE(r.repeatBox->isChecked());
    for (QWidget* field : std::initializer_list<QWidget*>{r.every, r.unit, r.untilChoice, r.until, r.timesChoice, r.times})
        EXPECT_FALSE(field->isEnabled());
    panel().cancel->click();

    newRepeat(bt::kQuietDay, 2, "weeks");
    EXPECT_TRUE(r.timesChoice->isChecked());
    EXPECT_TRUE(r.times->isEnabled());
    EXPECT_FALSE(r.until->isEnabled());
    r.untilChoice->click();
    EXPECT_TRUE(r.until->isEnabled());
    EXPECT_FALSE(r.times->isEnabled());
    r.until->setDate(QDate(2027, 3, 24));  // 10 and 24 February, 10 and 24 March
    panel().save->click();
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_EQ(f.calendar->selectedDate(), bt::kToday);

    const auto rows = ritasRows();
    EXPECT_EQ(values(rows, "BOOKDATE"), (std::vector<QString>{"2027-02-10", "2027-02-24", "2027-03-10", "2027-03-24"}));
    EXPECT_EQ(values(rows, "REMDATE"), (std::vector<QString>{"2027-02-09", "2027-02-23", "2027-03-09", "2027-03-23"}));
    EXPECT_EQ(values(rows, "REMTIME"), std::vector<QString>(4, "12:00:00"));
    EXPECT_EQ(values(rows, "ARRIVAL"), std::vector<QString>(4, "10:15:00"));
    EXPECT_EQ(values(rows, "SERVER"), std::vector<QString>(4, "101"));
    EXPECT_EQ(values(rows, "TYPE"), std::vector<QString>(4, "POS"));
    const auto series = rowsByPython("VRBookRepeat");
    ASSERT_EQ(series.size(), 4u);
    for (size_t i = 0; i < series.size(); ++i) {
        EXPECT_EQ(series[i]["BOOKINGID"].toInt(), rows[i]["BOOKINGID"].toInt());
        EXPECT_EQ(series[i]["SERIESID"].toInt(), rows[0]["BOOKINGID"].toInt());
        EXPECT_EQ(series[i]["PLACE"].toInt(), int(i) + 1);
    }

    // The calendar shows each of them on its day.
    chooseDay(QDate(2027, 3, 10));
    EXPECT_GE(bt::rowOf(f, "Rita Repeat"), 0);
}

TEST_F(Repeating, ARefusedRepeatNamesItsFieldTakesTheFocusThereAndSavesNothing)
{
    auto& f = open();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const size_t before = rowsByPython("VRBOOKING").size();
    auto& r = newRepeat(bt::kQuietDay, 1, "days");
    const struct {
        const char* name;
        std::function<void()> set;
        const char* message;
        QWidget* field;
    } cases[] = {
        {"until before the day", [&] { r.untilChoice->click(); r.until->setDate(bt::kQuietDay.addDays(-1)); },
         "Until must not be before Date.", r.until},
        {"until the 101st day", [&] { r.until->setDate(bt::kQuietDay.addDays(100)); },
         "Until gives more than 100 bookings: choose an earlier day, or repeat less often.", r.until},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        prompts->shown.clear();
        panel().save->click();
        EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", c.message}));
        EXPECT_EQ(f.focusWidget(), c.field);
        EXPECT_TRUE(f.bAdding);
        EXPECT_EQ(rowsByPython("VRBOOKING").size(), before);
    }
    // The spin boxes hold the repeat to what may be made: at most 100 times, every 365 at most.
    EXPECT_EQ(r.times->maximum(), 100);
    EXPECT_EQ(r.times->minimum(), 1);
    EXPECT_EQ(r.every->minimum(), 1);
    EXPECT_EQ(r.every->maximum(), 365);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "VRBookRepeat.dbf"));
}

TEST_F(Repeating, TheDaysItsStaffMemberIsBookedAlreadyAreAskedAboutAndNoSavesNone)
{
    // Staff member 101 has a booking at 10:15 on the second and the third Wednesday.
    auto busy = bt::booking("Already there", "10:15:00", bt::kQuietDay.addDays(7));
    busy["SERVER"] = engine::Value("101");
    addBooking(busy);
    busy["BOOKDATE"] = bt::date(bt::kQuietDay.addDays(14));
    addBooking(busy);
    busy["SERVER"] = engine::Value("102");  // another staff member: no clash
    busy["BOOKDATE"] = bt::date(bt::kQuietDay);
    addBooking(busy);

    auto& f = open();
    auto& r = newRepeat(bt::kQuietDay, 1, "weeks");
    r.times->setValue(4);
    const std::string question = "Ben Tarrant is already booked at 10 : 15am on:\n"
                                 "    Wednesday 17 February 2027\n"
                                 "    Wednesday 24 February 2027\n"
                                 "\n"
                                 "Save all 4 bookings all the same? No saves none of them.";
    prompts->shown.clear();
    prompts->answers = {false};
    panel().save->click();
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", question}));
    EXPECT_TRUE(f.bAdding) << "back to the entry";
    EXPECT_EQ(panel().name->text(), "Rita Repeat");
    EXPECT_TRUE(r.repeatBox->isChecked());
    EXPECT_TRUE(ritasRows().empty());

    prompts->shown.clear();
    prompts->answers = {true};
    panel().save->click();
    EXPECT_EQ(messages(), (std::vector<std::string>{"beep", "beep", question}));
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_EQ(values(ritasRows(), "BOOKDATE"),
              (std::vector<QString>{"2027-02-10", "2027-02-17", "2027-02-24", "2027-03-03"}));
}

TEST_F(Repeating, OnlyANewBookingRepeatsAndEditingOneOfARepeatChangesThatOneAlone)
{
    auto& f = open();
    newRepeat(bt::kQuietDay, 1, "days").times->setValue(3);
    panel().save->click();
    ASSERT_EQ(ritasRows().size(), 3u);

    chooseDay(bt::kQuietDay.addDays(1));
    chooseRow(bt::rowOf(f, "Rita Repeat"));
    f.editButton->click();
    ASSERT_TRUE(f.bEditing);
    auto& r = *panel().repeat;
    EXPECT_FALSE(r.repeatBox->isEnabled());
    EXPECT_FALSE(r.repeatBox->isChecked());
    EXPECT_FALSE(r.times->isEnabled());
    typeInto(panel().arrival, "113000");
    panel().save->click();
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(values(ritasRows(), "ARRIVAL"), (std::vector<QString>{"10:15:00", "11:30:00", "10:15:00"}));
    EXPECT_EQ(rowsByPython("VRBookRepeat").size(), 3u);

    // "New booking" again: the repeat starts unticked, every week, 4 times.
    f.newBookingButton->click();
    EXPECT_TRUE(r.repeatBox->isEnabled());
    EXPECT_FALSE(r.repeatBox->isChecked());
    EXPECT_EQ(r.every->value(), 1);
    EXPECT_EQ(r.unit->currentText(), "weeks");
    EXPECT_TRUE(r.timesChoice->isChecked());
    EXPECT_EQ(r.times->value(), 4);
    panel().cancel->click();
}

TEST_F(Repeating, DeleteOnABookingOfARepeatAsksThisOneOrThisAndTheFollowing)
{
    auto& f = open();
    // Daily, each reminder the day before: a day lists its booking and the next day's, whose
    // reminder falls on it.
    newRepeat(bt::kQuietDay, 1, "days").times->setValue(6);
    panel().save->click();
    const auto made = ritasRows();
    ASSERT_EQ(made.size(), 6u);
    auto idOf = [&](int n) { return made[size_t(n)]["BOOKINGID"].toInt(); };
    auto deletedOnes = [&] { return values(ritasRows(), "deleted"); };
    auto deleteOn = [&](const QDate& day, const QString& answer) {
        Repeating::deleteOn(day, idOf(int(bt::kQuietDay.daysTo(day))), answer);
    };
    const std::string question = "This booking is one of a repeat; 3 more of its bookings follow, up to Monday 15 "
                                 "February 2027.\nDelete this one only, or this one and the following?";

    // Cancel deletes nothing.
    deleteOn(bt::kQuietDay.addDays(2), "");
    EXPECT_EQ(messages(), std::vector<std::string>{question});
    EXPECT_EQ(prompts->offeredChoices, (QStringList{"This one", "This and the following"}));
    EXPECT_EQ(deletedOnes(), std::vector<QString>(6, ""));

    // This one: the third alone; the fourth, listed by its reminder, stays in the grid.
    deleteOn(bt::kQuietDay.addDays(2), "This one");
    EXPECT_EQ(deletedOnes(), (std::vector<QString>{"", "", "deleted", "", "", ""}));
    EXPECT_EQ(f.dayList()->rowOf(idOf(3)), bt::rowOf(f, "Rita Repeat"));

    // This and the following, from the fourth: the earlier ones stay; the grid loses the
    // fourth and the fifth, listed by its reminder.
    deleteOn(bt::kQuietDay.addDays(3), "This and the following");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(deletedOnes(), (std::vector<QString>{"", "", "deleted", "deleted", "deleted", "deleted"}));
    EXPECT_EQ(bt::rowOf(f, "Rita Repeat"), -1);

    // The second and the first, with none of their repeat after them, go at once.
    for (const int n : {1, 0}) {
        deleteOn(bt::kQuietDay.addDays(n), "This and the following");
        EXPECT_EQ(messages(), std::vector<std::string>{});
    }
    EXPECT_EQ(deletedOnes(), std::vector<QString>(6, "deleted"));

    // A booking made alone goes at once as well, with the series table there.
    chooseDay(bt::kToday);
    const int rows = f.grid->model()->rowCount();
    ASSERT_GT(rows, 0);
    prompts->shown.clear();
    f.deleteButton->click();
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(f.grid->model()->rowCount(), rows - 1);
}

TEST_F(Repeating, ABookingOfTheRepeatDeletedByAnotherProgramIsPassedOver)
{
    open();
    newRepeat(bt::kQuietDay, 1, "weeks").times->setValue(4);
    panel().save->click();
    const auto made = ritasRows();
    ASSERT_EQ(made.size(), 4u);
    // Another program deletes the third booking (its series row stays).
    {
        auto table = engine::Table::open(dataFolder(), "VRBOOKING");
        ASSERT_TRUE(table->locate("BOOKINGID", engine::Value(made[2]["BOOKINGID"].toInt())));
        table->remove();
    }
    deleteOn(bt::kQuietDay.addDays(7), made[1]["BOOKINGID"].toInt(), "This and the following");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "This booking is one of a repeat; one more of its bookings follows, on Wednesday 3 "
                              "March 2027.\nDelete this one only, or this one and the following?"}));
    EXPECT_EQ(values(ritasRows(), "deleted"), (std::vector<QString>{"", "deleted", "deleted", "deleted"}));
}
