// The staff details screen on a VRSTAFF row of a demo folder: a row never saved opens with today
// in both date pickers and the first employment type, "Save" writes the company and every
// column, a code that is not listed is left alone, a refused write keeps the screen open with the
// engine's words, an impossible value is refused naming its field, and a row the screen cannot
// read makes it say why and close.

#include "data/DemoFolder.h"
#include "data/StaffTables.h"
#include "engine/Table.h"
#include "staff/screens/TStaffDetailsForm.h"
#include "support/ExternalProcess.h"
#include "support/Obstacles.h"
#include "support/PromptRecorder.h"
#include "support/ScreenDriving.h"
#include "support/TempFolder.h"
#include "core/Clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace brevant;
namespace bt = brevant::test;

namespace {

const QDate kToday(2026, 12, 16);

class StaffDetails : public ::testing::Test {
protected:
    StaffDetails()
    {
        core::setNow(QDateTime(kToday, QTime(9, 0)));
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        staff = engine::Table::open(folder / "data", "VRSTAFF");
    }
    ~StaffDetails() override { core::setNow(QDateTime()); }

    // A row as the security screen creates it: only the staff id.
    void newRow(const char* id, const char* employmentType = "")
    {
        staff->insert();
        staff->setValue("STAFFID", engine::Value(id));
        if (*employmentType)
            staff->setValue("EMPTYPE", engine::Value(employmentType));
        staff->post();
    }

    std::unique_ptr<staff::TStaffDetailsForm> open(const char* id, const char* dataFolder = "data")
    {
        auto form = std::make_unique<staff::TStaffDetailsForm>(QString::fromStdString((folder / dataFolder).string()),
                                                               QString::fromStdString((folder / "ZRNCash.ini").string()),
                                                               QString::fromLatin1(id));
        form->iCoyCode = 1;
        form->show();
        form->FormActivate();
        return form;
    }

    QJsonObject rowByPython(const char* id)
    {
        const auto result = bt::runPython(R"(
import dbf, json, sys, datetime
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
for r in t:
    if not dbf.is_deleted(r) and r.staffid.strip() == sys.argv[2]:
        print(json.dumps({n.upper(): (r[n].isoformat() if isinstance(r[n], datetime.date) else
                                      r[n].rstrip() if isinstance(r[n], str) else r[n]) for n in t.field_names}))
t.close()
)",
                                          {QString::fromStdString((folder / "data" / "VRStaff.dbf").string()), id});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<engine::Table> staff;
};

}  // namespace

TEST_F(StaffDetails, ARowNeverSavedOpensOnTodayAndSavesEveryColumnWithTheCompany)
{
    newRow("200");
    auto form = open("200");
    EXPECT_EQ(form->birthday->date(), kToday);
    EXPECT_EQ(form->start->date(), kToday);
    EXPECT_EQ(form->employmentType->currentIndex(), 0);
    EXPECT_EQ(form->employmentType->currentText(), "Full time - permanent");
    EXPECT_FALSE(form->active->isChecked());
    EXPECT_EQ(form->position->text(), "");

    form->position->setText("Junior stylist");
    form->address[0]->setText("1 Wharf Road");
    form->address[2]->setText("Port Elwood");
    form->postalZone->setText("4410");
    form->email->setText("o'neil@shop.example");
    form->birthday->setDate(QDate(1990, 5, 4));
    form->employmentType->setCurrentIndex(6);
    form->active->setChecked(true);
    form->hoursFrom->setText("0900");
    form->hoursTo->setText("1730");
    form->daysOn->setText("Mon, Tue, \"most\" Saturdays 100%");
    form->saveButton->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(prompts->shown.empty());

    const QJsonObject row = rowByPython("200");
    EXPECT_EQ(row["COYCODE"].toInt(), 1);
    EXPECT_EQ(row["POSITION"].toString(), "Junior stylist");
    EXPECT_EQ(row["ADDRESS1"].toString(), "1 Wharf Road");
    EXPECT_EQ(row["ADDRESS2"].toString(), "");
    EXPECT_EQ(row["ADDRESS3"].toString(), "Port Elwood");
    EXPECT_EQ(row["ADDRESS4"].toString(), "4410");
    EXPECT_EQ(row["EMAIL"].toString(), "o'neil@shop.example");
    EXPECT_EQ(row["BIRTHDAY"].toString(), "1990-05-04");
    EXPECT_EQ(row["STARTDAY"].toString(), "2026-12-16");
    EXPECT_EQ(row["CURRON"].toInt(), 0);
    EXPECT_EQ(row["EMPTYPE"].toString(), "PROB");
    EXPECT_EQ(row["STACTIVE"].toInt(), 1);
    EXPECT_EQ(row["PRESTART"].toString(), "0900");
    EXPECT_EQ(row["PRESTOP"].toString(), "1730");
    EXPECT_EQ(row["DAYSON"].toString(), "Mon, Tue, \"most\" Saturdays 100%");
}

TEST_F(StaffDetails, TheEmploymentTypeFollowsItsCodeAndAnUnknownCodeIsLeftAlone)
{
    struct Case {
        const char* id;
        const char* stored;
        int shown;            // the list's entry, -1 for none
        const char* written;  // EMPTYPE after "Save"
    };
    for (const Case& c : {Case{"201", "PTC", 3, "PTC"}, Case{"202", "", 0, "FTP"}, Case{"203", "XYZ", -1, "XYZ"}}) {
        newRow(c.id, c.stored);
        auto form = open(c.id);
        EXPECT_EQ(form->employmentType->currentIndex(), c.shown) << c.id;
        form->saveButton->click();
        EXPECT_EQ(rowByPython(c.id)["EMPTYPE"].toString(), c.written) << c.id;
    }
}

TEST_F(StaffDetails, ARefusedWriteKeepsTheScreenOpenWithTheEnginesWordsAndCancelWritesNothing)
{
    newRow("204");
    const uint32_t recno = staff->recno();
    staff.reset();
    struct Case {
        const char* name;
        std::function<bt::Obstacle()> obstacle;
        std::string words;
    };
    const Case cases[] = {
        {"a file this program may not write", [&] { return bt::readOnly(folder / "data" / "VRStaff.dbf"); },
         "VRStaff.dbf: cannot open: Permission denied (the system could not read or write the file)"},
        {"the row locked by another workstation",
         [&] { return bt::changing(folder / "data", "VRStaff.dbf", "VRSTAFF", recno); },
         "Another workstation is using VRStaff.dbf at the moment.  Try again in a moment."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts->shown.clear();
        auto form = open("204");
        form->position->setText("Manager");
        {
            const auto held = c.obstacle();
            form->saveButton->click();
        }
        EXPECT_TRUE(form->isVisible());
        ASSERT_EQ(prompts->shown.size(), 2u);
        EXPECT_EQ(prompts->shown[0].kind, "beep");
        EXPECT_EQ(prompts->shown[1].text, "Staff details not saved. Try again.");
        EXPECT_EQ(prompts->shown[1].cause, c.words);
        EXPECT_EQ(form->position->text(), "Manager") << "what was typed stays";
        form->cancelButton->click();
        EXPECT_EQ(rowByPython("204")["POSITION"].toString(), "");
        EXPECT_EQ(rowByPython("204")["COYCODE"].toInt(), 0);
    }
}

TEST_F(StaffDetails, AnImpossibleValueIsRefusedNamingItsFieldAndWritesNothing)
{
    newRow("206");
    struct Case {
        const char* name;
        QLineEdit* staff::TStaffDetailsForm::*field;
        const char* typed;
        std::string message;
    };
    const std::string clock = " must be a time of four digits on the 24-hour clock, such as 0900 or 1730.";
    const Case cases[] = {
        {"an e-mail address without its domain", &staff::TStaffDetailsForm::email, "carla.esposito",
         "Email must be an e-mail address of the form name@domain (such as anna@shop.com.au)."},
        {"an e-mail address with a blank", &staff::TStaffDetailsForm::email, "carla @shop.example",
         "Email must be an e-mail address of the form name@domain (such as anna@shop.com.au)."},
        {"letters in the hours from", &staff::TStaffDetailsForm::hoursFrom, "9am", "Hours between (from)" + clock},
        {"no such hour", &staff::TStaffDetailsForm::hoursFrom, "2500", "Hours between (from)" + clock},
        {"letters in the hours to", &staff::TStaffDetailsForm::hoursTo, "5pm", "Hours between (to)" + clock},
        {"no such minute", &staff::TStaffDetailsForm::hoursTo, "1775", "Hours between (to)" + clock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts->shown.clear();
        auto form = open("206");
        bt::showActive(*form);
        form->position->setText("Manager");
        (form.get()->*c.field)->setText(QString::fromUtf8(c.typed));
        form->saveButton->click();
        EXPECT_TRUE(form->isVisible());
        ASSERT_EQ(prompts->shown.size(), 2u);
        EXPECT_EQ(prompts->shown[0].kind, "beep");
        EXPECT_EQ(prompts->shown[1].text, c.message);
        EXPECT_EQ(QApplication::focusWidget(), form.get()->*c.field) << "the field named has the focus";
        EXPECT_EQ(rowByPython("206")["POSITION"].toString(), "") << "nothing written";
        form->cancelButton->click();
    }
    // Blank hours and a blank address are no values: they are saved as they are.
    auto form = open("206");
    form->email->setText("carla@shop.example");
    form->hoursFrom->setText("0900");
    form->hoursTo->clear();
    form->saveButton->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(rowByPython("206")["EMAIL"].toString(), "carla@shop.example");
    EXPECT_EQ(rowByPython("206")["PRESTOP"].toString(), "");
}

TEST_F(StaffDetails, ARowItCannotReadMakesTheScreenSayWhyAndClose)
{
    // The personnel table of an older program of the series, without "Days on".
    auto definitions = data::staffTables();
    auto older = *std::find_if(definitions.begin(), definitions.end(),
                               [](const data::TableDefinition& t) { return t.name == data::vrstaff::kTable; });
    std::erase_if(older.columns, [](const engine::FieldSpec& c) { return c.name == data::vrstaff::DAYSON; });
    std::filesystem::create_directories(folder / "older");
    data::createDefinedTable(folder / "older", older);
    staff = engine::Table::open(folder / "older", "VRSTAFF");
    newRow("205");

    auto form = open("205", "older");
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("DAYSON"), std::string::npos) << prompts->shown[0].text;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(prompts->shown.size(), 1u) << "said once";
}
