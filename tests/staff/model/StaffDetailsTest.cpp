// The staff details without their screen, on a demo folder: a row as the screen shows it (the
// empty date as today, a blank employment type as the first), the checks of "Save" in the order of
// the fields with the field each puts the focus on, and every refusal and failure of the write
// through the one result of every write, with the engine's own words when the table refuses.
// Nothing is written on any refusal or failure.

#include "core/Clock.h"
#include "data/DemoFolder.h"
#include "data/StaffTables.h"
#include "engine/Table.h"
#include "staff/model/StaffDetails.h"
#include "support/Obstacles.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"
#include "support/WriteResults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brevant;
namespace bt = brevant::test;
using staff::StaffDetailsField;
using staff::StaffDetailsWrite;
using Outcome = StaffDetailsWrite::Outcome;

namespace {

const QDate kToday(2026, 12, 16);

class StaffDetailsModel : public ::testing::Test {
public:
    StaffDetailsModel()
    {
        core::setNow(QDateTime(kToday, QTime(9, 0)));
        makeFolder();
    }
    ~StaffDetailsModel() override { core::setNow(QDateTime()); }

    // The demo folder afresh, with a bare row for 200 as the security screen makes it.
    void makeFolder()
    {
        std::filesystem::remove_all(data());
        data::createDemoFolder(data(), engine::Date{2026, 12, 16});
        auto staff = engine::Table::open(data(), data::vrstaff::kTable);
        staff->insert();
        staff->setValue("STAFFID", engine::Value("200"));
        staff->post();
    }
    std::filesystem::path data() const { return folder / "data"; }
    std::filesystem::path file() const { return data() / data::vrstaff::kFile; }
    std::optional<data::ListedRecord> row(const char* id) const
    {
        auto staff = engine::Table::open(data(), data::vrstaff::kTable);
        return staff::findStaffDetails(*staff, id);
    }

    bt::TempFolder folder;
};

const QString kHeldWords = "Another workstation is using VRStaff.dbf at the moment.  Try again in a moment.";
const QString kReadOnlyWords =
    "VRStaff.dbf: cannot open: Permission denied (the system could not read or write the file)";

}  // namespace

TEST_F(StaffDetailsModel, ARowIsShownAsTheScreenShowsIt)
{
    auto staff = engine::Table::open(data(), data::vrstaff::kTable);
    ASSERT_TRUE(staff::findStaffDetails(*staff, " 200 ")) << "found by the trimmed id";
    const staff::StaffDetailsEntry bare = staff::staffDetailsOf(*staff);
    EXPECT_EQ(bare.birthday, kToday) << "not recorded";
    EXPECT_EQ(bare.start, kToday);
    EXPECT_EQ(bare.employmentType, std::optional<QString>("FTP")) << "a blank type is the first of the list";
    EXPECT_FALSE(bare.active);
    EXPECT_TRUE(bare.email.isEmpty());

    ASSERT_TRUE(staff::findStaffDetails(*staff, "101"));
    const staff::StaffDetailsEntry ben = staff::staffDetailsOf(*staff);
    EXPECT_EQ(ben.position, "Senior stylist");
    EXPECT_EQ(ben.hoursFrom, "0900");
    EXPECT_EQ(ben.daysOn, "Tuesday to Saturday");
    EXPECT_FALSE(staff::findStaffDetails(*staff, "999"));
}

TEST_F(StaffDetailsModel, EveryRefusalAndFailureSaysWhyAndWritesNothing)
{
    using Obstacle = std::function<bt::Obstacle(StaffDetailsModel&)>;
    const Obstacle none = [](StaffDetailsModel&) { return bt::Obstacle(); };
    const Obstacle heldExclusively = [](StaffDetailsModel& t) { return bt::usedAlone(t.data(), data::vrstaff::kTable); };
    const Obstacle rowLocked = [](StaffDetailsModel& t) {
        return bt::changing(t.data(), data::vrstaff::kFile, data::vrstaff::kTable, t.row("200")->recno);
    };
    const Obstacle readOnly = [](StaffDetailsModel& t) { return bt::readOnly(t.file()); };
    const Obstacle rowDeleted = [](StaffDetailsModel& t) {
        bt::deleteMeanwhile(t.data(), data::vrstaff::kTable, t.row("200")->recno);
        return bt::Obstacle();
    };

    staff::StaffDetailsEntry good;
    good.position = "Junior stylist";
    good.email = "erin@shop.example";
    good.hoursFrom = "0900";
    good.hoursTo = "1730";
    good.birthday = QDate(1990, 5, 4);
    good.start = kToday;
    auto with = [good](std::function<void(staff::StaffDetailsEntry&)> change) {
        staff::StaffDetailsEntry e = good;
        change(e);
        return e;
    };
    const QString clock = " must be a time of four digits on the 24-hour clock, such as 0900 or 1730.";
    const QString notAnAddress = "Email must be an e-mail address of the form name@domain (such as anna@shop.com.au).";
    struct Case {
        const char* name;
        Obstacle obstacle;
        staff::StaffDetailsEntry entry;
        bool listed;
        Outcome outcome;
        QString message;
        QString cause;
        std::optional<StaffDetailsField> focus;
        std::optional<engine::EngineError::Kind> kind;
    };
    const Case cases[] = {
        {"an address that is no e-mail address", none, with([](auto& e) { e.email = "erin.shop.example"; }), true,
         Outcome::Refused, notAnAddress, {}, StaffDetailsField::Email, {}},
        {"the address before the hours", none,
         with([](auto& e) {
             e.email = "erin@";
             e.hoursFrom = "9am";
         }),
         true, Outcome::Refused, notAnAddress, {}, StaffDetailsField::Email, {}},
        {"letters in the hours from", none, with([](auto& e) { e.hoursFrom = "9am"; }), true, Outcome::Refused,
         "Hours between (from)" + clock, {}, StaffDetailsField::HoursFrom, {}},
        {"no such time in the hours to", none, with([](auto& e) { e.hoursTo = "2460"; }), true, Outcome::Refused,
         "Hours between (to)" + clock, {}, StaffDetailsField::HoursTo, {}},
        {"the table used by another workstation alone", heldExclusively, good, true, Outcome::Failed,
         staff::kDetailsNotSaved, kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"the row locked by another workstation", rowLocked, good, true, Outcome::Failed, staff::kDetailsNotSaved,
         kHeldWords, {}, engine::EngineError::Kind::Locked},
        {"a file that cannot be written", readOnly, good, true, Outcome::Failed, staff::kDetailsNotSaved, kReadOnlyWords,
         {}, engine::EngineError::Kind::Io},
        {"deleted meanwhile", rowDeleted, good, true, Outcome::Refused, staff::kDetailsNotSaved,
         staff::kDetailsChangedMeanwhile, {}, {}},
        {"no row was there to be read", none, good, false, Outcome::Refused, staff::kDetailsNotSaved,
         staff::kDetailsChangedMeanwhile, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const std::optional<data::ListedRecord> listed = c.listed ? row("200") : std::nullopt;
        const bt::Obstacle obstacle = c.obstacle(*this);
        const auto before = bt::storedRows(file());
        const StaffDetailsWrite result = staff::saveStaffDetails(data(), listed, c.entry, 1);
        bt::expectWriteResult(result, c.outcome, c.message, c.cause, c.focus, c.kind);
        bt::expectRowsUnchanged(before, bt::storedRows(file()));
    }

    makeFolder();
    const StaffDetailsWrite saved = staff::saveStaffDetails(data(), row("200"), good, 1);
    ASSERT_TRUE(saved.isWritten()) << saved.text().toStdString();
    EXPECT_EQ(saved.record(), row("200")->recno);
}
