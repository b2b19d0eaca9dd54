// Demo rows of the job group: work types, jobs of the customer demo with EAN-13 bar codes,
// contact links, job-sheet notes and ledger rows chosen so that the deletion rules show:
// SMITH's jobs are fully billed (deletable), JONES-1 has unbilled time and NGATA-1 unbilled
// material (both blocked), OBRIEN has a banked payment (customer deletion blocked), and SMITH
// stands in three cash-book journal rows. Company 2 has one job of its own.

#include "data/CustomerTables.h"
#include "data/DemoFill.h"
#include "data/DemoFolder.h"
#include "data/DemoRows.h"
#include "data/JobTables.h"
#include "data/StaffTables.h"
#include "engine/Table.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace brevant::data {

namespace {

using demo::Row;
using demo::add;
using demo::key;
using demo::set;

// EAN-13 check digit of a digit text: three times the digits in odd places from the right,
// plus the others, made up to a multiple of ten.
char checkDigit(const std::string& digits)
{
    int odd = 0, even = 0;
    bool isOdd = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, isOdd = !isOdd)
        (isOdd ? odd : even) += (*it >= '0' && *it <= '9') ? *it - '0' : 0;
    return char('0' + (10 - (3 * odd + even) % 10) % 10);
}

// The bar code that "Generate bar code" makes from the random draw r: r × 1000 wrapped to 32
// bits, without sign, padded on the right with zeros to 12 digits, and the check digit.
std::string barCode(int32_t r)
{
    const auto n = int32_t(uint32_t(r) * 1000u);
    std::string digits = std::to_string(std::llabs(int64_t(n)));
    digits.resize(12, '0');
    return digits + checkDigit(digits);
}

// The employee codes of a company, from the staff demo filled before.
std::vector<std::string> employeesOf(const std::filesystem::path& folder, int company)
{
    std::vector<std::string> codes;
    auto table = engine::Table::open(folder, timcode::kTable);
    for (bool more = table->first(); more; more = table->next())
        if (table->value(timcode::COYCODE).asInt() == company)
            codes.push_back(table->value(timcode::EMPCODE).asString());
    return codes;
}

struct Job {
    int company;
    const char* customer;
    const char* sequence;
    int32_t draw;  // the random draw its bar code was made from
    const char* workType;
    const char* reason;
    const char* description;
    int priority;
    int bay;
    bool open;
    int startInDays;
    int length;  // planned days
    const char* registration;
    const char* notes;
    bool linkContact;  // linked to the customer's first contact
};

const Job kJobs[] = {
    {demo::kCompany, "SMITH", "1", 2847163, "WEDDING", demo::kServices[0],
     "Wedding party: bride and two bridesmaids, hair up with fresh flowers", 2, 1, false, -40, 1, "", "Trial run done.",
     false},
    {demo::kCompany, "SMITH", "2", -915532, "COLOUR", demo::kServices[1], "Colour correction after home dye, two visits",
     1, 2, true, -5, 14, "", "Patch test 48 hours before.", true},
    {demo::kCompany, "JONES", "1", 187203411, "REPAIR", demo::kServices[3], "Perm repair treatment course", 0, 1, true,
     -12, 30, "", "", true},
    // A draw with few digits gives a bar code padded with zeros.
    {demo::kCompany, "NGATA", "1", 45021, "TRAINING", demo::kServices[4], "Nail art workshop for three", 1, 3, true, 2, 1,
     "", "Bring own designs.", false},
    {demo::kCompany, "OBRIEN", "1", -1000456, "WEDDING", demo::kServices[2], "Hen party blow-dry and styling, six guests",
     2, 2, false, -60, 1, "", "", true},
    {demo::kOtherCompany, "BAKER", "1", 301118, "GROOM", "CUT", "Groom and groomsmen cuts and shaves", 2, 1, true, 9, 1,
     "", "", true},
};

// Writes the jobs and their contact links.
void fillJobs(const std::filesystem::path& folder, const engine::Date& today)
{
    auto jobs = engine::Table::open(folder, clijobs::kTable);
    auto links = engine::Table::open(folder, qminvcon::kTable);
    auto customers = engine::Table::open(folder, clients::kTable);
    auto addresses = engine::Table::open(folder, cliwip::kTable);
    auto people = engine::Table::open(folder, contacts::kTable);
    std::map<int, std::vector<std::string>> employees;
    size_t n = 0;
    for (const auto& j : kJobs) {
        const std::string coy = std::to_string(j.company);
        const std::string clientCoy = key(j.customer, j.company);
        const std::string jobNo = std::string(j.customer) + "-" + j.sequence;
        const std::string linkCode = coy + "-0";

        // The delivery address as a new job takes it: physical lines, else postal lines.
        std::string location[3];
        if (addresses->locate(cliwip::CLIENTCOY, clientCoy)) {
            const bool physical = !addresses->value(cliwip::ADDRESS1).asString().empty();
            const char* const physicalLines[] = {cliwip::ADDRESS1, cliwip::ADDRESS2, cliwip::ADDRESS3};
            const char* const postalLines[] = {cliwip::POSTADDR1, cliwip::POSTADDR2, cliwip::POSTADDR3};
            for (int i = 0; i < 3; ++i)
                location[i] = addresses->value(physical ? physicalLines[i] : postalLines[i]).asString();
        }
        std::string contactCode, contactName;
        if (j.linkContact && people->locate(contacts::CLIENTCOY, clientCoy)) {
            contactCode = people->value(contacts::CONTCODE).asString();
            contactName = people->value(contacts::FIRSTNAME).asString() + " " + people->value(contacts::LASTNAME).asString();
        }
        if (!employees.contains(j.company))
            employees[j.company] = employeesOf(folder, j.company);
        const auto& staff = employees[j.company];
        const auto employee = [&](size_t offset) { return staff.empty() ? std::string() : staff[(n + offset) % staff.size()]; };

        {
            using namespace clijobs;
            jobs->insert();
            for (const char* total : kZeroWhenCreated)
                jobs->setValue(total, 0.0);
            set(*jobs, {{JOBNO, jobNo}, {COYCODE, coy}, {INVOICED, j.open ? 0 : 1}, {LINKCODE, linkCode},
                        {CLIJOBLINK, jobNo + "-" + linkCode}, {CLIENTCOY, clientCoy}, {CLICODE, j.customer},
                        {CLIJOBNO, barCode(j.draw)}, {DESC, j.description}, {JOBOPEN, j.open ? 1 : 0}, {REASON, j.reason},
                        {ENABLED, 1}, {EMPCODE, employee(0)}, {TESTBY, employee(1)}, {CHECKBY, employee(2)},
                        {PRIORITY, j.priority}, {REGIOID, j.registration}, {BAYNO, j.bay}, {CONTACT, contactName},
                        {WORKTYPE, j.workType}, {LOCATION1, location[0]}, {LOCATION2, location[1]},
                        {LOCATION3, location[2]}, {BUDGET, 0.0}, {STARTDATE, today.addDays(j.startInDays)},
                        {ENDDATE, today.addDays(j.startInDays + j.length)}, {JOBNOTES, j.notes}});
            jobs->post();
        }
        if (!contactCode.empty()) {
            using namespace qminvcon;
            add(*links, {{CLICODE, j.customer}, {INVCLIENT, jobNo + "-" + j.customer}, {CLIENTCOY, clientCoy},
                         {COYCODE, j.company}, {INVNUM, jobNo}, {CONCODE, contactCode}});
        }
        // The customer's last job number is the sequence of its newest job.
        if (customers->locate(clients::CLIENTCOY, clientCoy)) {
            customers->edit();
            customers->setValue(clients::LASTJOBNO, j.sequence);
            customers->post();
        }
        ++n;
    }
}

void fillWorkTypesAndNotes(const std::filesystem::path& folder)
{
    {
        using namespace jobtype;
        auto table = engine::Table::open(folder, kTable);
        const std::pair<const char*, const char*> company1[] = {
            {"WEDDING", "Wedding and party styling"},
            {"COLOUR", "Colour correction"},
            {"REPAIR", "Repair treatment course"},
            {"TRAINING", "Workshop or training session"},
        };
        for (const auto& [code, description] : company1)
            add(*table, {{COYCODE, demo::kCompany}, {TYPECODE, code}, {TYPEDESC, description}});
        add(*table, {{COYCODE, demo::kOtherCompany}, {TYPECODE, "GROOM"}, {TYPEDESC, "Groom's party"}});
    }
    using namespace invnotes;
    auto table = engine::Table::open(folder, kTable);
    for (const char* note : {"Please arrive ten minutes before your appointment.",
                             "Work is guaranteed for seven days; bring this sheet with any query.",
                             "Deposits are not refundable within 48 hours of the booking."})
        add(*table, {{COYCODE, demo::kCompany}, {DEPTCODE, "JOB"}, {NOTE, note}});
    // Not a job-sheet note.
    add(*table, {{COYCODE, demo::kCompany}, {DEPTCODE, "INV"}, {NOTE, "Payment is due on the 20th of the month."}});
    add(*table, {{COYCODE, demo::kOtherCompany}, {DEPTCODE, "JOB"}, {NOTE, "Walk-ins welcome."}});
}

void fillLedgers(const std::filesystem::path& folder, const engine::Date& today)
{
    const int c1 = demo::kCompany;
    const std::string smith = key("SMITH", c1), jones = key("JONES", c1), ngata = key("NGATA", c1),
                      obrien = key("OBRIEN", c1), baker = key("BAKER", demo::kOtherCompany);
    {
        using namespace tsledger;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {CLICODE, "SMITH"}, {CLIENTCOY, smith}, {JOBNO, "SMITH-1"},
                 {ENTRYDATE, today.addDays(-40)}, {HOURS, 3.5}, {AMOUNT, 315.0}, {BILLED, 1}});
        add(*t, {{COYCODE, c1}, {CLICODE, "SMITH"}, {CLIENTCOY, smith}, {JOBNO, "SMITH-1"},
                 {ENTRYDATE, today.addDays(-39)}, {HOURS, 1.0}, {AMOUNT, 80.0}, {BILLED, 1}});
        add(*t, {{COYCODE, c1}, {CLICODE, "JONES"}, {CLIENTCOY, jones}, {JOBNO, "JONES-1"},
                 {ENTRYDATE, today.addDays(-10)}, {HOURS, 1.5}, {AMOUNT, 120.0}, {BILLED, 0}});
        add(*t, {{COYCODE, c1}, {CLICODE, "OBRIEN"}, {CLIENTCOY, obrien}, {JOBNO, "OBRIEN-1"},
                 {ENTRYDATE, today.addDays(-60)}, {HOURS, 6.0}, {AMOUNT, 480.0}, {BILLED, 1}});
        add(*t, {{COYCODE, demo::kOtherCompany}, {CLICODE, "BAKER"}, {CLIENTCOY, baker}, {JOBNO, "BAKER-1"},
                 {ENTRYDATE, today.addDays(-1)}, {HOURS, 0.5}, {AMOUNT, 30.0}, {BILLED, 1}});
    }
    {
        // Material rows belong to the job whose code they carry, as in every ledger.
        using namespace matledg;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {CLICODE, "SMITH"}, {CLIENTCOY, smith}, {CLIJOBNO, "SMITH-2"},
                 {MATCODE, "CL-BLONDE-9"}, {ENTRYDATE, today.addDays(-5)}, {AMOUNT, 29.80}, {MATBILLED, 1}});
        add(*t, {{COYCODE, c1}, {CLICODE, "NGATA"}, {CLIENTCOY, ngata}, {CLIJOBNO, "NGATA-1"},
                 {MATCODE, "NP-RED-15"}, {ENTRYDATE, today}, {AMOUNT, 36.00}, {MATBILLED, 0}});
    }
    {
        using namespace pltledger;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {CLICODE, "NGATA"}, {CLIENTCOY, ngata}, {JOBNO, "NGATA-1"}, {ENTRYDATE, today},
                 {AMOUNT, 25.0}, {BILLED, 1}});
    }
    {
        using namespace qminvoice;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {CLICODE, "SMITH"}, {CLIENTCOY, smith}, {CLIJOBNO, "SMITH-1"},
                 {INVCLICOY, "1001-" + smith}, {INVDATE, today.addDays(-38)}, {AMOUNT, 395.0}});
        add(*t, {{COYCODE, c1}, {CLICODE, "SMITH"}, {CLIENTCOY, smith}, {CLIJOBNO, "SMITH-2"},
                 {INVCLICOY, "1002-" + smith}, {INVDATE, today.addDays(-4)}, {AMOUNT, 29.80}});
        add(*t, {{COYCODE, c1}, {CLICODE, "OBRIEN"}, {CLIENTCOY, obrien}, {CLIJOBNO, "OBRIEN-1"},
                 {INVCLICOY, "1003-" + obrien}, {INVDATE, today.addDays(-58)}, {AMOUNT, 480.0}});
    }
    {
        using namespace invdetail;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {CLIENTCOY, smith}, {CLIJOBNO, "SMITH-1"}, {INVCLICOY, "1001-" + smith},
                 {DESCR, "Bridal styling, three people"}, {AMOUNT, 315.0}});
        add(*t, {{COYCODE, c1}, {CLIENTCOY, smith}, {CLIJOBNO, "SMITH-1"}, {INVCLICOY, "1001-" + smith},
                 {DESCR, "Trial run"}, {AMOUNT, 80.0}});
        add(*t, {{COYCODE, c1}, {CLIENTCOY, smith}, {CLIJOBNO, "SMITH-2"}, {INVCLICOY, "1002-" + smith},
                 {DESCR, "Colour CL-BLONDE-9 x 2"}, {AMOUNT, 29.80}});
        add(*t, {{COYCODE, c1}, {CLIENTCOY, obrien}, {CLIJOBNO, "OBRIEN-1"}, {INVCLICOY, "1003-" + obrien},
                 {DESCR, "Hen party styling, six guests"}, {AMOUNT, 480.0}});
    }
    {
        using namespace qmnotes;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {CLIENTCOY, obrien}, {CLIJOBNO, "OBRIEN-1"}, {ENTRYDATE, today.addDays(-50)},
                 {AMOUNT, -20.0}});
    }
    {
        using namespace writeoff;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {CLIENTCOY, obrien}, {CLIJOBNO, "OBRIEN-1"}, {ENTRYDATE, today.addDays(-30)},
                 {AMOUNT, 5.0}});
    }
    {
        using namespace debtors;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {CLIENTCOY, smith}, {CLIJOBNO, "SMITH-2"}, {ENTRYDATE, today.addDays(-4)},
                 {AMOUNT, 29.80}});
        add(*t, {{COYCODE, c1}, {CLIENTCOY, obrien}, {CLIJOBNO, "OBRIEN-1"}, {ENTRYDATE, today.addDays(-58)},
                 {AMOUNT, 455.0}});
    }
    {
        using namespace tranjou;
        auto t = engine::Table::open(folder, kTable);
        // Received but not yet banked: no obstacle to deleting SMITH.
        add(*t, {{COYCODE, c1}, {CLIENTCOY, smith}, {CLIJOBNO, "SMITH-1"}, {ENTRYDATE, today.addDays(-37)},
                 {AMOUNT, 395.0}, {DEPOSITED, 0}});
        add(*t, {{COYCODE, c1}, {CLIENTCOY, obrien}, {CLIJOBNO, "OBRIEN-1"}, {ENTRYDATE, today.addDays(-55)},
                 {AMOUNT, 455.0}, {DEPOSITED, 1}});
    }
    {
        // Company 1 runs a cash book; company 2 does not.
        using namespace qmaccdet;
        auto t = engine::Table::open(folder, kTable);
        add(*t, {{COYCODE, c1}, {ACCCODE, "CASH"}, {ACCDESC, "Cash takings"}});
        add(*t, {{COYCODE, c1}, {ACCCODE, "EFTPOS"}, {ACCDESC, "Card takings"}});
    }
    using namespace qmacttr;
    auto t = engine::Table::open(folder, kTable);
    add(*t, {{COYCODE, c1}, {TRANDATE, today.addDays(-38)}, {CLIENTCODE, "SMITH"}, {CLIJOBNO, "SMITH-1"},
             {DESCR, "Invoice 1001"}, {AMOUNT, 395.0}});
    add(*t, {{COYCODE, c1}, {TRANDATE, today.addDays(-37)}, {CLIENTCODE, "SMITH"}, {CLIJOBNO, "SMITH-1"},
             {DESCR, "Payment received"}, {AMOUNT, -395.0}});
    add(*t, {{COYCODE, c1}, {TRANDATE, today.addDays(-4)}, {CLIENTCODE, "SMITH"}, {CLIJOBNO, "SMITH-2"},
             {DESCR, "Invoice 1002"}, {AMOUNT, 29.80}});
    add(*t, {{COYCODE, c1}, {TRANDATE, today.addDays(-10)}, {CLIENTCODE, "JONES"}, {CLIJOBNO, "JONES-1"},
             {DESCR, "Deposit"}, {AMOUNT, 50.0}});
}

}  // namespace

void fillJobDemo(const std::filesystem::path& folder, const engine::Date& today)
{
    fillWorkTypesAndNotes(folder);
    fillJobs(folder, today);
    fillLedgers(folder, today);
}

}  // namespace brevant::data
