// A customer's rows as the customer screens write them, read back with python3-dbf: creating
// (CLIENTS, CLIWIP, CLILEDG in that order), changing (columns this program does not write keep
// their bytes), a customer without its contact row, failed writes, duplicate codes, and the
// automatic customer numbers, also taken by two processes at once.

#include "customers/model/CustomerCode.h"
#include "customers/model/CustomerRecord.h"

#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace brevant;
using customers::CustomerEntry;
namespace bt = brevant::test;

namespace {

const QDate kToday(2026, 12, 16);

// One row of a table as python3-dbf reads it: every column as text (dates ISO), by name; the
// rows whose `keyColumn` (trimmed) is `key`, deleted rows left out.
std::vector<QJsonObject> rowsRead(const std::filesystem::path& file, const char* keyColumn, const QString& key)
{
    const auto result = bt::runPython(R"(
import sys, json, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
rows = []
for r in t:
    if dbf.is_deleted(r):
        continue
    if str(r[sys.argv[2].lower()]).strip() != sys.argv[3]:
        continue
    rows.append({n.upper(): ('' if r[n] is None else str(r[n])) for n in t.field_names})
t.close()
print(json.dumps(rows))
)",
                                      {QString::fromStdString(file.string()), QString::fromLatin1(keyColumn), key});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<QJsonObject> rows;
    for (const auto& row : QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array())
        rows.push_back(row.toObject());
    return rows;
}

class CustomerRecordTest : public ::testing::Test {
protected:
    CustomerRecordTest() { data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16}); }

    std::filesystem::path dataFolder() const { return folder / "data"; }
    std::filesystem::path file(const char* name) const { return dataFolder() / name; }
    std::unique_ptr<engine::Table> open(const char* table, bool readOnly = false) const
    {
        engine::Table::Options options;
        if (readOnly)
            options.access = engine::Table::Access::ReadOnly;
        return engine::Table::open(dataFolder(), table, options);
    }

    // Creates the customer the way the editor's "Save" does: CLIENTS, then the rest.
    bool create(const CustomerEntry& entry, int company)
    {
        auto clients = open(data::clients::kTable);
        if (!customers::UpDateClientHeader(*clients, entry, company, true, kToday))
            return false;
        auto cliwip = open(data::cliwip::kTable);
        auto cliledg = open(data::cliledg::kTable);
        return bool(customers::UpDateClientWIP(*cliwip, *cliledg, entry, company, true));
    }

    static CustomerEntry annLee()
    {
        CustomerEntry e;
        e.code = customers::customerCodeAsTyped(QStringLiteral("abc"));
        e.firstName = QStringLiteral("Ann");
        e.lastName = QStringLiteral("Lee");
        e.mobile = QStringLiteral(" 021 555 0101 ");
        e.address1 = QStringLiteral("  12 Rata Street ");
        e.phone = QStringLiteral(" 09 555 0102");
        e.altPhone = QStringLiteral("09 555 0103 ");
        e.email = QStringLiteral(" ann@example.org ");
        e.postal1 = QStringLiteral("PO Box 7 ");
        e.postCode = QStringLiteral(" 1010 ");
        e.notes = QStringLiteral("Prefers mornings.\r\nAllergic to lavender.");
        return e;
    }

    bt::TempFolder folder;
};

}  // namespace

TEST(CustomerFullName, TheThreeBoxesAsTypedWithOneBlankBetweenEach)
{
    struct Case {
        const char* first;
        const char* initials;
        const char* last;
        const char* full;
    };
    for (const Case c : {Case{"Ann", "", "Lee", "Ann  Lee"}, Case{"Ann", "J", "Lee", "Ann J Lee"},
                         Case{"", "", "Acme Ltd", "  Acme Ltd"}, Case{" Ann", "J.", "Lee ", " Ann J. Lee "}}) {
        EXPECT_EQ(customers::fullNameOf(c.first, c.initials, c.last), QString::fromUtf8(c.full)) << c.full;
    }
}

TEST_F(CustomerRecordTest, CreatingWritesTheThreeRowsInTheirOrder)
{
    const CustomerEntry entry = annLee();
    ASSERT_TRUE(create(entry, 2));

    const auto clients = rowsRead(file("Clients.DBF"), "CLIENTCOY", "ABC-2");
    ASSERT_EQ(clients.size(), 1u);
    const QJsonObject& c = clients[0];
    EXPECT_EQ(c["CLICODE"].toString().trimmed(), "ABC");
    EXPECT_EQ(c["COYCODE"].toString().trimmed(), "2");
    EXPECT_EQ(c["FULLNAME"].toString().trimmed(), "Ann  Lee") << "empty initials leave two blanks";
    EXPECT_EQ(c["FNAME"].toString().trimmed(), "Ann");
    EXPECT_EQ(c["LNAME"].toString().trimmed(), "Lee");
    EXPECT_EQ(c["OPENDATE"].toString(), "2026-12-16");
    EXPECT_EQ(c["PAYREF"].toString().toDouble(), 0.0);
    EXPECT_EQ(c["CANBILL"].toString(), "1");
    EXPECT_EQ(c["OPEN"].toString(), "1");
    EXPECT_EQ(c["LASTJOBNO"].toString().trimmed(), "0");

    const auto wip = rowsRead(file("Cliwip.DBF"), "CLIENTCOY", "ABC-2");
    ASSERT_EQ(wip.size(), 1u);
    const QJsonObject& w = wip[0];
    EXPECT_EQ(w["CLICODE"].toString().trimmed(), "ABC");
    EXPECT_EQ(w["COYCODE"].toString().trimmed(), "2");
    EXPECT_EQ(w["ADDRESS1"].toString().trimmed(), "12 Rata Street");
    EXPECT_TRUE(w["ADDRESS1"].toString().startsWith("12")) << "stored without its leading blanks";
    EXPECT_TRUE(w["PHONENUM"].toString().startsWith("09 555 0102"));
    EXPECT_TRUE(w["FAXNUM"].toString().startsWith("09 555 0103"));
    EXPECT_TRUE(w["EMAILID"].toString().startsWith("ann@example.org"));
    EXPECT_TRUE(w["POSTADDR1"].toString().startsWith("PO Box 7"));
    EXPECT_TRUE(w["POSTZONE"].toString().startsWith("1010"));
    EXPECT_TRUE(w["DESCR"].toString().startsWith(" 021 555 0101")) << "the mobile is kept as typed";
    EXPECT_EQ(w["NOTES"].toString().trimmed(), "Prefers mornings.\r\nAllergic to lavender.");

    const auto ledger = rowsRead(file("Cliledg.DBF"), "CLIENTCOY", "ABC-2");
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0]["CLICODE"].toString().trimmed(), "ABC");
    EXPECT_EQ(ledger[0]["COYCODE"].toString().trimmed(), "2");
}

TEST_F(CustomerRecordTest, TheSameCodeLivesInTwoCompaniesUnderDifferentKeys)
{
    CustomerEntry entry = annLee();
    entry.code = QStringLiteral("A1");
    ASSERT_TRUE(create(entry, 1));
    ASSERT_TRUE(create(entry, 2));
    EXPECT_EQ(rowsRead(file("Clients.DBF"), "CLIENTCOY", "A1-1").size(), 1u);
    EXPECT_EQ(rowsRead(file("Clients.DBF"), "CLIENTCOY", "A1-2").size(), 1u);
    EXPECT_EQ(rowsRead(file("Cliwip.DBF"), "CLICODE", "A1").size(), 2u);
}

TEST_F(CustomerRecordTest, DuplicateCodesAreFoundExactlyInTheCompanyOrInEveryCompany)
{
    engine::SqlDatabase database(dataFolder());
    struct Case {
        const char* code;
        std::optional<int> company;
        bool duplicate;
    };
    // The demo folder holds SMITH in company 1 and BAKER in company 2.
    for (const Case c : {Case{"SMITH", 1, true}, Case{"SMITH", 2, false}, Case{"SMITH", std::nullopt, true},
                         Case{"BAKER", 1, false}, Case{"BAKER", std::nullopt, true}, Case{"smith", 1, false},
                         Case{"SMIT", 1, false}, Case{"SMITH  ", 1, false}, Case{" SMITH", 1, false}, Case{"S%", 1, false},
                         Case{"SMITH' OR '1'='1", std::nullopt, false}}) {
        EXPECT_EQ(customers::CheckClientDup(database, QString::fromUtf8(c.code), c.company), c.duplicate)
            << c.code << " in " << (c.company ? std::to_string(*c.company) : "every company");
    }
}

TEST_F(CustomerRecordTest, ChangingKeepsTheKeysAndEveryColumnThisProgramDoesNotWrite)
{
    ASSERT_TRUE(create(annLee(), 1));
    // What other programs of the series keep in these rows.
    {
        auto clients = open(data::clients::kTable);
        ASSERT_TRUE(customers::findCustomer(*clients, "ABC-1"));
        clients->edit();
        clients->postChange([&] {
            clients->setValue(data::clients::RESPEMP, engine::Value("EMP7"));
            clients->setValue(data::clients::CLOSEDATE, engine::Value(engine::Date{2030, 1, 2}));
            clients->setValue(data::clients::PHOTOLOC, engine::Value("/srv/images/ann.jpg"));
            clients->setValue(data::clients::PAYREF, engine::Value(12.5));
        });
        auto cliwip = open(data::cliwip::kTable);
        ASSERT_TRUE(customers::findCustomer(*cliwip, "ABC-1"));
        cliwip->edit();
        cliwip->postChange([&] {
            cliwip->setValue(data::cliwip::TYPECODE, engine::Value("VIP"));
            cliwip->setValue(data::cliwip::BUDGAMT, engine::Value(250.75));
            cliwip->setValue(data::cliwip::BUDGET, engine::Value(true));
        });
    }
    const auto clientsBefore = rowsRead(file("Clients.DBF"), "CLIENTCOY", "ABC-1");
    const auto wipBefore = rowsRead(file("Cliwip.DBF"), "CLIENTCOY", "ABC-1");
    ASSERT_EQ(clientsBefore.size(), 1u);
    ASSERT_EQ(wipBefore.size(), 1u);

    CustomerEntry changed = annLee();
    changed.firstName = QStringLiteral("Annie");
    changed.initials = QStringLiteral("M");
    changed.open = false;
    changed.phone = QStringLiteral("09 555 0199");
    auto clients = open(data::clients::kTable);
    auto cliwip = open(data::cliwip::kTable);
    auto cliledg = open(data::cliledg::kTable);
    ASSERT_TRUE(customers::UpDateClientHeader(*clients, changed, 1, false, kToday.addDays(5)));
    ASSERT_TRUE(customers::UpDateClientWIP(*cliwip, *cliledg, changed, 1, false));

    const auto clientsAfter = rowsRead(file("Clients.DBF"), "CLIENTCOY", "ABC-1");
    ASSERT_EQ(clientsAfter.size(), 1u) << "changed in place, not added";
    for (const char* kept : {"CLICODE", "COYCODE", "CLIENTCOY", "OPENDATE", "PAYREF", "CLOSEDATE", "RESPEMP", "PHOTOLOC"})
        EXPECT_EQ(clientsAfter[0][kept], clientsBefore[0][kept]) << kept;
    EXPECT_EQ(clientsAfter[0]["FULLNAME"].toString().trimmed(), "Annie M Lee");
    EXPECT_EQ(clientsAfter[0]["CANBILL"].toString(), "0");
    EXPECT_EQ(clientsAfter[0]["OPEN"].toString(), "1");

    const auto wipAfter = rowsRead(file("Cliwip.DBF"), "CLIENTCOY", "ABC-1");
    ASSERT_EQ(wipAfter.size(), 1u);
    for (const char* kept : {"CLICODE", "COYCODE", "CLIENTCOY", "TYPECODE", "BUDGET", "BUDGAMT"})
        EXPECT_EQ(wipAfter[0][kept], wipBefore[0][kept]) << kept;
    EXPECT_TRUE(wipAfter[0]["PHONENUM"].toString().startsWith("09 555 0199"));
    EXPECT_EQ(rowsRead(file("Cliledg.DBF"), "CLIENTCOY", "ABC-1").size(), 1u) << "a change adds no ledger row";
}

TEST_F(CustomerRecordTest, ACustomerWithoutItsContactRowGetsOneOnItsNextSave)
{
    // A creation that stopped after CLIENTS.
    CustomerEntry entry = annLee();
    {
        auto clients = open(data::clients::kTable);
        ASSERT_TRUE(customers::UpDateClientHeader(*clients, entry, 1, true, kToday));
    }
    const auto othersBefore = rowsRead(file("Cliwip.DBF"), "COYCODE", "1");

    entry.address1 = QStringLiteral("3 Kauri Road");
    auto cliwip = open(data::cliwip::kTable);
    auto cliledg = open(data::cliledg::kTable);
    ASSERT_TRUE(customers::UpDateClientWIP(*cliwip, *cliledg, entry, 1, false));

    const auto own = rowsRead(file("Cliwip.DBF"), "CLIENTCOY", "ABC-1");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["CLICODE"].toString().trimmed(), "ABC");
    EXPECT_EQ(own[0]["COYCODE"].toString().trimmed(), "1");
    EXPECT_EQ(own[0]["ADDRESS1"].toString().trimmed(), "3 Kauri Road");
    const auto othersAfter = rowsRead(file("Cliwip.DBF"), "COYCODE", "1");
    EXPECT_EQ(othersAfter.size(), othersBefore.size() + 1) << "no other customer's row was changed instead";
    for (const auto& before : othersBefore) {
        bool kept = false;
        for (const auto& after : othersAfter)
            kept = kept || after == before;
        EXPECT_TRUE(kept) << before["CLIENTCOY"].toString().toStdString();
    }
}

TEST_F(CustomerRecordTest, AFailedWriteIsCancelledAndStopsTheStepsAfterIt)
{
    // CLIWIP cannot be written: CLIENTS stays written, nothing else is.
    {
        auto clients = open(data::clients::kTable);
        ASSERT_TRUE(customers::UpDateClientHeader(*clients, annLee(), 1, true, kToday));
        auto cliwip = open(data::cliwip::kTable, true);
        auto cliledg = open(data::cliledg::kTable);
        const customers::CustomerWrite written = customers::UpDateClientWIP(*cliwip, *cliledg, annLee(), 1, true);
        EXPECT_TRUE(written.isFailed());
        EXPECT_FALSE(written.cause().isEmpty());
        EXPECT_EQ(cliwip->state(), engine::Table::State::Browse);
    }
    EXPECT_EQ(rowsRead(file("Clients.DBF"), "CLIENTCOY", "ABC-1").size(), 1u);
    EXPECT_TRUE(rowsRead(file("Cliwip.DBF"), "CLIENTCOY", "ABC-1").empty());
    EXPECT_TRUE(rowsRead(file("Cliledg.DBF"), "CLIENTCOY", "ABC-1").empty());

    // CLILEDG cannot be written: the row is abandoned and the customer counts as created.
    CustomerEntry other = annLee();
    other.code = QStringLiteral("XYZ");
    auto clients = open(data::clients::kTable);
    ASSERT_TRUE(customers::UpDateClientHeader(*clients, other, 1, true, kToday));
    auto cliwip = open(data::cliwip::kTable);
    auto cliledg = open(data::cliledg::kTable, true);
    EXPECT_TRUE(customers::UpDateClientWIP(*cliwip, *cliledg, other, 1, true));
    EXPECT_EQ(rowsRead(file("Cliwip.DBF"), "CLIENTCOY", "XYZ-1").size(), 1u);
    EXPECT_TRUE(rowsRead(file("Cliledg.DBF"), "CLIENTCOY", "XYZ-1").empty());

    // Changing a customer that is no longer there writes nothing and says so.
    CustomerEntry gone = annLee();
    gone.code = QStringLiteral("GONE");
    const customers::CustomerWrite written = customers::UpDateClientHeader(*clients, gone, 1, false, kToday);
    EXPECT_TRUE(written.isRefused());
    EXPECT_TRUE(written.message().contains("GONE"));
}

TEST_F(CustomerRecordTest, EachAddScreenTakesTheNextNumberAtOnceAndACancelSpendsIt)
{
    auto control = open(data::qmcntrl::kTable);
    ASSERT_TRUE(data::seekCompany(*control, 1));
    control->edit();
    control->postChange([&] {
        control->setValue(data::qmcntrl::USETABLE2, engine::Value(1));
        control->setValue(data::qmcntrl::SCHEDTABNO, engine::Value(41));
    });
    EXPECT_TRUE(customers::numbersCustomersAutomatically(*control));

    const auto take = [&] {
        int number = 0;
        const customers::CustomerWrite taken =
            customers::UpdateClientCode(dataFolder(), customers::NumberingRow::OfTheCompany, 1, number);
        EXPECT_TRUE(taken) << taken.text().toStdString();
        return number;
    };
    EXPECT_EQ(take(), 42);
    // The add screen is cancelled: the number stays spent.
    EXPECT_EQ(take(), 43);
    auto reread = open(data::qmcntrl::kTable);
    ASSERT_TRUE(data::seekCompany(*reread, 1));
    EXPECT_EQ(reread->value(data::qmcntrl::SCHEDTABNO).asInt(), 43);
    // The other company's numbers are its own.
    ASSERT_TRUE(data::seekCompany(*reread, 2));
    EXPECT_EQ(reread->value(data::qmcntrl::SCHEDTABNO).asInt(), 0);
    EXPECT_FALSE(customers::numbersCustomersAutomatically(*reread));
}

TEST_F(CustomerRecordTest, TwoWorkstationsTakingNumbersAtOnceNeverTakeTheSameOne)
{
    {
        auto control = open(data::qmcntrl::kTable);
        ASSERT_TRUE(data::seekCompany(*control, 1));
        control->edit();
        control->postChange([&] { control->setValue(data::qmcntrl::SCHEDTABNO, engine::Value(41)); });
    }
    constexpr int kEach = 300;
    QProcess first, second;
    const auto go = folder / "go";
    const QStringList arguments{QString::fromStdString(dataFolder().string()), "1", QString::number(kEach),
                                QString::fromStdString(go.string())};
    first.start(BREVANT_CUSTOMER_NUMBER_TAKER, arguments);
    second.start(BREVANT_CUSTOMER_NUMBER_TAKER, arguments);
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(second.waitForStarted(10000));
    // Both have started and wait for the word; each opens the control table once it comes.
    QThread::msleep(300);
    std::ofstream(go).put('\n');
    for (QProcess* p : {&first, &second}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    std::set<int> taken;
    std::set<int> each[2];
    for (int w = 0; w < 2; ++w) {
        QProcess* p = w == 0 ? &first : &second;
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            if (!line.isEmpty()) {
                EXPECT_TRUE(taken.insert(line.toInt()).second) << "number " << line.toInt() << " taken twice";
                each[w].insert(line.toInt());
            }
        }
    }
    // The two took their numbers at the same time: each took some before the other's last.
    ASSERT_FALSE(each[0].empty() || each[1].empty());
    EXPECT_LT(*each[0].begin(), *each[1].rbegin()) << "the workstations did not overlap";
    EXPECT_LT(*each[1].begin(), *each[0].rbegin()) << "the workstations did not overlap";
    ASSERT_EQ(taken.size(), size_t(2 * kEach));
    EXPECT_EQ(*taken.begin(), 42);
    EXPECT_EQ(*taken.rbegin(), 41 + 2 * kEach);
    auto control = open(data::qmcntrl::kTable);
    ASSERT_TRUE(data::seekCompany(*control, 1));
    EXPECT_EQ(control->value(data::qmcntrl::SCHEDTABNO).asInt(), 41 + 2 * kEach);
}
