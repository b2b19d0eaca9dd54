// SQL over a data folder: the statements the screens run, exactly as written, select the rows
// that python3-dbfread's reading of the same tables gives for the same filter, in the same
// order, whether or not index tags key the compared columns; search text only ever acts as a
// LIKE pattern; wrong statements fail with a clear message, in the engine and the data tool.

#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/ExternalProcess.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

QString arg(const fs::path& path) { return QString::fromStdString(path.string()); }

const Date kDay{2024, 3, 5};
const Date kDayBefore{2024, 3, 4};
const Date kDayAfter{2024, 3, 6};

// Creates a table and adds the rows (values in column order), then deletes the given records.
void createFilled(const fs::path& folder, const std::string& name, const std::vector<FieldSpec>& fields,
                  const std::vector<std::vector<Value>>& rows, const std::vector<uint32_t>& deleted)
{
    createTable(folder / (name + ".DBF"), fields);
    auto table = Table::open(folder, name);
    for (const auto& row : rows) {
        table->insert();
        for (size_t i = 0; i < fields.size(); ++i)
            table->setValue(fields[i].name, row[i]);
        table->post();
    }
    for (uint32_t recno : deleted) {
        ASSERT_TRUE(table->go(recno));
        table->remove();
    }
}

// Two companies. The customer tables hold the company code as text, some right-aligned the way
// STR() writes it or with leading zeros; bookings hold it as a number. Names carry quotes, "%", "_", SQL
// words and accented letters; some rows are deleted. Behind them, rows of further companies
// with the same names and days make tags cheaper than scans, so that the tags are used.
void buildFolder(const fs::path& folder)
{
    const Value none;
    const char* const names[] = {"Smith", "Müller", "O'Brien", "Ünal"};
    std::vector<std::vector<Value>> otherClients, otherWip, otherJobs, otherBookings;
    for (int i = 0; i < 120; ++i) {
        const std::string company = std::to_string(3 + i % 30);
        const std::string clientCoy = std::to_string(3000 + i) + "-" + company;
        const std::string name = names[i % 4];
        otherClients.push_back({3000 + i, company, clientCoy, name, "Anna", "Anna " + name, none, none});
        otherWip.push_back({clientCoy, company, "12 High St", "555-0101"});
        otherJobs.push_back({clientCoy, company, 100 + i, "Cut", kDay});
    }
    for (int i = 0; i < 240; ++i)
        otherBookings.push_back({100 + i, 3 + i % 40, Date{2024, 1, 1}.addDays(i % 120), i % 5 ? none : Value(kDay), "09:00",
                                 std::string("Anna ") + names[i % 4], "Cut", "ANN", 1, true, none});
    const auto with = [](std::vector<std::vector<Value>> rows, const std::vector<std::vector<Value>>& more) {
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    createFilled(folder, "CLIENTS",
                 {{"CLICODE", 'I'}, {"COYCODE", 'C', 3}, {"CLIENTCOY", 'C', 10}, {"LNAME", 'C', 20},
                  {"FNAME", 'C', 15}, {"FULLNAME", 'C', 40}, {"BORN", 'D'}, {"NOTES", 'M'}},
                 with({
                     {1001, "1", "1001-1", "Smith", "Anna", "Anna Smith", Date{1980, 1, 2}, "Prefers mornings"},
                     {2001, "2", "2001-2", "Smith", "Bob", "Bob Smith", none, none},
                     {1002, "1", "1002-1", "O'Brien", "Seán", "Seán O'Brien", Date{1975, 6, 30}, none},
                     {1003, "1", "1003-1", "Müller", "José", "José Müller", none, "Allergic to ammonia"},
                     {1004, "1", "1004-1", "Smith", "Carl", "Carl Smith", none, none},  // deleted
                     {1005, "1", "1005-1", "100% Fitness", "", "100% Fitness", none, none},
                     {1006, "1", "1006-1", "A_B Design", "", "A_B Design", none, none},
                     {1007, "  1", "1007-1", "AXB Studio", "", "AXB Studio", none, none},
                     {1008, "1", "1008-1", "Ünal", "Zoë", "Zoë Ünal", Date{1990, 12, 24}, none},
                     {2002, "2", "2002-2", "Müller", "Hans", "Hans Müller", none, none},
                     {1009, "1", "1009-1", "smith   ", "dave  ", "dave smith", none, none},
                     {1010, "001", "1010-1", "Nguyen", "Thi", "Thi Nguyen", none, none},
                 }, otherClients),
                 {5});
    // CLIENTCOY is wider here and in CLIJOBS than in CLIENTS: joins compare it without the blanks.
    createFilled(folder, "CLIWIP",
                 {{"CLIENTCOY", 'C', 12}, {"COYCODE", 'C', 3}, {"POSTADDR1", 'C', 30}, {"PHONENUM", 'C', 15}},
                 with({
                     {"1001-1", "1", "12 High St", "555-0101"},
                     {"2001-2", "2", "12 High St", "555-0201"},
                     {"1002-1", "1", "4 Rue de l'Église", "555-0102"},
                     {"1003-1", "1", "Hauptstr. 5", "+49 555 0103"},
                     {"1001-1", "1", "PO Box 7", "555-0111"},
                     {"1005-1", "1", "High St 100", "555-0105"},  // deleted
                     {"1006-1", "1", "1 Low Rd", "555-0106"},
                     {"1007-1", "1", "9 High Street", "555-0107"},
                     {"1008-1", "1", "2 Quai d'Orsay", "555-0108"},
                     {"1009-1", "1", "3 high st", "555 0109"},
                     {"2002-2", "2", "Marktplatz 1", "555-0202"},
                 }, otherWip),
                 {6});
    createFilled(folder, "CLIJOBS",
                 {{"CLIENTCOY", 'C', 14}, {"COYCODE", 'C', 3}, {"JOBNO", 'I'}, {"JOBDESC", 'C', 30}, {"JOBDATE", 'D'}},
                 with({
                     {"1001-1", "1", 1, "Cut", Date{2024, 1, 10}},
                     {"1002-1", "1", 2, "Colour", Date{2024, 1, 11}},
                     {"1001-1", "1", 3, "Colour", Date{2024, 1, 12}},
                     {"2001-2", "2", 4, "Cut", Date{2024, 1, 12}},
                     {"1001-1", "1", 5, "Wash", Date{2024, 1, 13}},  // deleted
                     {"1001-1", " 1", 6, "Cut & colour", none},
                     {"1001-1", "1", 7, "Trim", Date{2024, 2, 1}},
                     {"1003-1", "1", 8, "Cut", Date{2024, 2, 2}},
                     {"1007-1", "  1", 9, "Logo", Date{2024, 2, 3}},
                 }, otherJobs),
                 {5});
    createFilled(folder, "VRBOOKING",
                 {{"BOOKID", 'I'}, {"COYCODE", 'I'}, {"BOOKDATE", 'D'}, {"REMDATE", 'D'}, {"ARRIVAL", 'C', 5},
                  {"PARTY", 'C', 30}, {"SERVICE", 'C', 20}, {"SERVER", 'C', 10}, {"PAX", 'N', 3},
                  {"CONFIRMED", 'L'}, {"NOTES", 'M'}},
                 with({
                     {1, 1, kDay, none, "10:30", "Anna Smith", "Cut", "ANN", 1, true, "Window seat"},
                     {2, 1, kDay, none, "09:00", "Seán O'Brien", "Colour", "BEN", 2, false, none},
                     {3, 1, kDayBefore, kDay, "11:00", "José Müller", "Cut", "ANN", 1, true, none},
                     {4, 2, kDay, none, "09:00", "Anna Smith", "Cut", "ANN", 1, true, none},
                     {5, 1, kDay, none, "09:00", "100% Fitness", "Colour & Cut", "ZOË", 6, none, none},
                     {6, 1, kDay, none, "08:00", "Anna Smith", "Cut", "ANN", 1, true, none},  // deleted
                     {7, 1, kDayAfter, none, "10:00", "Anna Smith", "Cut", "ANN", 1, true, none},
                     {8, 1, kDay, none, "10:30", "A_B Design", "Cut", "BEN", 3, true, none},
                     {9, 1, kDay, kDayAfter, "12:00", "AXB Studio", "Colour", "ANN", 2, false, none},
                     {10, 1, kDay, none, "13:00", "1000 Club", "Wash", "ANN", 12, true, "Group booking"},
                     {11, 1, kDay, none, "14:00", "Zoë Ünal", "colour", "ZOË", 1, true, none},
                     {12, 1, kDayAfter, kDay, "08:30", "Hans Müller", "Cut", "BEN", 1, true, none},  // deleted
                     {13, 1, kDay, none, "15:00", "Bob'; DROP TABLE VRBOOKING;--", "Cut", "BEN", 1, true, none},
                     {14, 2, kDayBefore, kDay, "09:30", "Bob Smith", "Wash", "ANN", 1, true, none},
                     {15, 1, kDayAfter, kDay, "07:45", "Carl Smith", "Wash", "ZOË", 1, false, none},
                     {16, 1, kDay, none, "", "Walk-in", "Cut", "", 1, none, none},
                 }, otherBookings),
                 {6, 12});
}

enum class Tags { None, Plain, Descending, NotKeyingTheColumnAlone };

std::string tagsName(Tags tags)
{
    switch (tags) {
    case Tags::None: return "NoTags";
    case Tags::Plain: return "Tags";
    case Tags::Descending: return "DescendingTags";
    case Tags::NotKeyingTheColumnAlone: return "FilteredUniqueOrExpressionTags";
    }
    return {};
}

// Tags on the columns that the statements compare for equality. The last kind keys more or
// less than the column's values (a FOR clause, UNIQUE, an expression), so it must not be used.
void addTags(const fs::path& folder, Tags tags)
{
    if (tags == Tags::None)
        return;
    const std::vector<std::pair<std::string, std::vector<std::string>>> tagged = {
        {"CLIENTS", {"COYCODE", "ClientCoy", "CLICODE"}},
        {"CLIWIP", {"coycode", "CLIENTCOY"}},
        {"CLIJOBS", {"COYCODE", "CLIENTCOY"}},
        {"VRBOOKING", {"COYCODE", "BOOKDATE", "REMDATE", "SERVER"}},
    };
    for (const auto& [name, columns] : tagged) {
        auto table = Table::open(folder, name, Table::Options{Table::Access::Exclusive, false});
        for (size_t i = 0; i < columns.size(); ++i) {
            TagDefinition tag{columns[i], columns[i], "", tags == Tags::Descending, 0};
            if (tags == Tags::NotKeyingTheColumnAlone) {
                if (columns[i] == "BOOKDATE" || columns[i] == "REMDATE")
                    tag.keyExpression = "DTOS(" + columns[i] + ")";
                else if (columns[i] == "SERVER")
                    tag.keyExpression = "UPPER(SERVER)";
                else if (i % 2 == 0)
                    tag.forExpression = "!DELETED()";
                else
                    tag.options = CdxTag::kUnique;
            }
            table->addTag(tag);
        }
    }
}

// The filters, applied to python3-dbfread's records (which leave deleted ones out), in the
// order the statements ask for; stable sorts keep record order among ties.
const char* const kReference = R"(
import datetime, json, os, re, sys
import dbfread

folder, cases = sys.argv[1], json.loads(sys.argv[2])

def read(name):
    table = dbfread.DBF(os.path.join(folder, name + '.DBF'))
    rows = []
    for record in table:
        row = {}
        for key, value in record.items():
            if isinstance(value, bool):
                value = int(value)
            elif isinstance(value, datetime.date):
                value = value.isoformat()
            elif key == 'COYCODE' and isinstance(value, str) and value.strip().isdigit():
                value = int(value)  # a company code held as text is a number
            row[key] = value
        rows.append(row)
    return table.field_names, rows

BOOKING, bookings = read('VRBOOKING')
CLIENT, clients = read('CLIENTS')
WIP, wip = read('CLIWIP')
JOB, jobs = read('CLIJOBS')

def like(value, pattern):
    # SQL LIKE: % any run of characters, _ one character, ASCII letters in either case
    regex = ''.join('.*' if c == '%' else '.' if c == '_' else re.escape(c) for c in pattern)
    return value is not None and re.fullmatch(regex, value, re.S | re.I | re.A) is not None

def company(row, p):
    return row['COYCODE'] == int(p['iCoyCode'])

def single(fields, rows):
    return fields, [[r[f] for f in fields] for r in rows]

def joined(left, right, pairs):
    return left + right, [[a[f] for f in left] + [b[f] for f in right] for a, b in pairs]

def by_arrival(rows):
    return sorted(rows, key=lambda r: r['ARRIVAL'])

def on_day(p):
    return [b for b in bookings if company(b, p) and b['BOOKDATE'] == p['dtDate']]

def customer_search(alias, column, param):
    def run(p):
        pairs = [(c, w) for c in clients for w in wip if company(c, p) and c['CLIENTCOY'] == w['CLIENTCOY']
                 and like((c if alias == 'C' else w)[column].upper(), p[param].upper())]
        return joined(CLIENT, WIP, sorted(pairs, key=lambda cw: cw[0]['LNAME']))
    return run

def job_list(p):
    return joined(CLIENT, JOB, [(c, j) for c in clients for j in jobs
                                if company(c, p) and c['CLIENTCOY'] == p['sClientCoy'] and j['CLIENTCOY'] == c['CLIENTCOY']
                                and ('lname' not in p or like(c['LNAME'].upper(), p['lname'].upper()))])

references = {
    'day list': lambda p: single(BOOKING, by_arrival(
        [b for b in bookings if company(b, p) and p['dtDate'] in (b['BOOKDATE'], b['REMDATE'])])),
    'name search': lambda p: single(BOOKING, [b for b in on_day(p) if like(b['PARTY'].upper(), p['sName'].upper())]),
    'reason search': lambda p: single(BOOKING, by_arrival([b for b in on_day(p) if like(b['SERVICE'], p['sService'])])),
    'staff search': lambda p: single(BOOKING, by_arrival([b for b in on_day(p) if b['SERVER'] == p['sServer']])),
    'customer list': lambda p: single(CLIENT, sorted([c for c in clients if company(c, p)], key=lambda c: -c['CLICODE'])),
    'customer names': lambda p: (['CLICODE', 'FULLNAME'], [[c['CLICODE'], c['FULLNAME']] for c in clients
                                 if company(c, p) and like(c['FULLNAME'].upper(), p['sLName'].upper())]),
    'search by last name': customer_search('C', 'LNAME', 'sLName'),
    'search by first name': customer_search('C', 'FNAME', 'sFName'),
    'search by address': customer_search('W', 'POSTADDR1', 'sAddress'),
    'search by phone': customer_search('W', 'PHONENUM', 'sPhone'),
    'job list': job_list,
}

out = {}
for name, case in cases.items():
    columns, rows = references[case['reference']](case['parameters'])
    out[name] = {'columns': columns, 'rows': rows}
print(json.dumps(out))
)";

const std::string kDayList =
    "SELECT * FROM VRBOOKING WHERE COYCODE =:iCoyCode AND (BOOKDATE =:dtDate OR REMDATE =:dtDate) ORDER BY ARRIVAL ASC";
const std::string kNameSearch =
    "SELECT * FROM VRBOOKING WHERE COYCODE =:iCoyCode AND UPPER(PARTY) LIKE UPPER(:sName) AND BOOKDATE =:dtDate";
const std::string kReasonSearch =
    "SELECT * FROM VRBOOKING WHERE COYCODE =:iCoyCode AND BOOKDATE =:dtDate AND SERVICE LIKE :sService ORDER BY ARRIVAL ASC";
const std::string kStaffSearch =
    "SELECT * FROM VRBOOKING WHERE COYCODE =:iCoyCode AND BOOKDATE =:dtDate AND SERVER =:sServer ORDER BY ARRIVAL ASC";
const std::string kCustomerList = "SELECT * FROM CLIENTS WHERE COYCODE =:iCoyCode ORDER BY CLICODE DESC";
const std::string kCustomerNames =
    "SELECT CLICODE, FULLNAME FROM CLIENTS WHERE COYCODE =:iCoyCode AND UPPER(FULLNAME) LIKE UPPER(:sLName)";
std::string customerSearch(const std::string& condition)
{
    return "SELECT * FROM CLIENTS C, CLIWIP W WHERE " + condition +
           " AND C.COYCODE =:iCoyCode AND C.CLIENTCOY = W.CLIENTCOY ORDER BY C.LNAME ASC";
}
const std::string kSearchByLastName = customerSearch("UPPER(C.LNAME) LIKE UPPER(:sLName)");
const std::string kSearchByFirstName = customerSearch("UPPER(C.FNAME) LIKE UPPER(:sFName)");
const std::string kSearchByAddress = customerSearch("UPPER(W.POSTADDR1) LIKE UPPER(:sAddress)");
const std::string kSearchByPhone = customerSearch("UPPER(W.PHONENUM) LIKE UPPER(:sPhone)");
const std::string kJobList =
    "SELECT * FROM CLIENTS C, CLIJOBS J WHERE C.COYCODE=:iCoyCode AND C.CLIENTCOY =:sClientCoy AND J.CLIENTCOY = C.CLIENTCOY";
const std::string kJobListByName = kJobList + " AND UPPER(C.LNAME) LIKE UPPER(:lname)";

using Parameters = std::vector<std::pair<std::string, Value>>;

struct ScreenQuery {
    std::string name;
    std::string reference;  // the filter of the Python script
    std::string sql;
    Parameters parameters;
    std::string orderedBy;  // the column the statement sorts by; "" keeps record order
    size_t rows;            // what the data holds for it, so that no case passes by finding nothing twice
};

// A search text as the screens pass it.
Value contains(const std::string& typed) { return Value("%" + typed + "%"); }

const std::vector<ScreenQuery>& screenQueries()
{
    static const std::vector<ScreenQuery> queries = {
        // Bookings of the day by booking date or reminder date; deleted ones and the other company's left out.
        {"day list", "day list", kDayList, {{"iCoyCode", 1}, {"dtDate", kDay}}, "ARRIVAL", 11},
        {"day list, date as text", "day list", kDayList, {{"iCoyCode", 1}, {"dtDate", "2024-03-05"}}, "ARRIVAL", 11},
        {"day list, company as text", "day list", kDayList, {{"iCoyCode", "1"}, {"dtDate", kDay}}, "ARRIVAL", 11},
        {"day list, other company", "day list", kDayList, {{"iCoyCode", 2}, {"dtDate", kDay}}, "ARRIVAL", 2},
        {"day list, next day", "day list", kDayList, {{"iCoyCode", 1}, {"dtDate", kDayAfter}}, "ARRIVAL", 3},
        {"day list, empty day", "day list", kDayList, {{"iCoyCode", 1}, {"dtDate", Date{2024, 3, 7}}}, "ARRIVAL", 0},

        {"name search", "name search", kNameSearch, {{"iCoyCode", 1}, {"sName", contains("smith")}, {"dtDate", kDay}}, "", 1},
        {"name search, quote", "name search", kNameSearch, {{"iCoyCode", 1}, {"sName", contains("o'b")}, {"dtDate", kDay}}, "", 1},
        {"name search, accent", "name search", kNameSearch, {{"iCoyCode", 1}, {"sName", contains("seán")}, {"dtDate", kDay}}, "", 1},
        {"name search, accented capitals", "name search", kNameSearch,
         {{"iCoyCode", 1}, {"sName", contains("ZOË ÜNAL")}, {"dtDate", kDay}}, "", 1},
        {"name search, typed percent", "name search", kNameSearch,
         {{"iCoyCode", 1}, {"sName", contains("100%")}, {"dtDate", kDay}}, "", 2},
        {"name search, typed underscore", "name search", kNameSearch,
         {{"iCoyCode", 1}, {"sName", contains("a_b")}, {"dtDate", kDay}}, "", 2},
        {"name search, statement text", "name search", kNameSearch,
         {{"iCoyCode", 1}, {"sName", contains("'; drop table vrbooking;--")}, {"dtDate", kDay}}, "", 1},
        {"name search, always true condition", "name search", kNameSearch,
         {{"iCoyCode", 1}, {"sName", contains("' OR '1'='1")}, {"dtDate", kDay}}, "", 0},
        {"name search, nothing typed", "name search", kNameSearch, {{"iCoyCode", 1}, {"sName", contains("")}, {"dtDate", kDay}}, "", 9},

        {"reason search, whole value", "reason search", kReasonSearch,
         {{"iCoyCode", 1}, {"dtDate", kDay}, {"sService", "Colour"}}, "ARRIVAL", 3},
        {"reason search, prefix", "reason search", kReasonSearch,
         {{"iCoyCode", 1}, {"dtDate", kDay}, {"sService", "Colour%"}}, "ARRIVAL", 4},
        {"reason search, part", "reason search", kReasonSearch, {{"iCoyCode", 1}, {"dtDate", kDay}, {"sService", "%cut%"}}, "ARRIVAL", 5},

        {"staff search", "staff search", kStaffSearch, {{"iCoyCode", 1}, {"dtDate", kDay}, {"sServer", "ANN"}}, "ARRIVAL", 3},
        {"staff search, accented", "staff search", kStaffSearch, {{"iCoyCode", 1}, {"dtDate", kDay}, {"sServer", "ZOË"}}, "ARRIVAL", 2},
        {"staff search, blank", "staff search", kStaffSearch, {{"iCoyCode", 1}, {"dtDate", kDay}, {"sServer", ""}}, "ARRIVAL", 1},
        {"staff search, other case", "staff search", kStaffSearch, {{"iCoyCode", 1}, {"dtDate", kDay}, {"sServer", "ann"}}, "ARRIVAL", 0},

        {"customer list", "customer list", kCustomerList, {{"iCoyCode", 1}}, "CLICODE", 9},
        {"customer list, company as text", "customer list", kCustomerList, {{"iCoyCode", "1"}}, "CLICODE", 9},
        {"customer list, other company", "customer list", kCustomerList, {{"iCoyCode", 2}}, "CLICODE", 2},
        {"customer list, no such company", "customer list", kCustomerList, {{"iCoyCode", 99}}, "CLICODE", 0},

        {"customer names", "customer names", kCustomerNames, {{"iCoyCode", 1}, {"sLName", contains("smith")}}, "", 2},
        {"customer names, accent", "customer names", kCustomerNames, {{"iCoyCode", 1}, {"sLName", contains("müller")}}, "", 1},
        {"customer names, other company", "customer names", kCustomerNames, {{"iCoyCode", 2}, {"sLName", contains("MÜLLER")}}, "", 1},
        {"customer names, quote", "customer names", kCustomerNames, {{"iCoyCode", 1}, {"sLName", contains("'")}}, "", 1},

        {"search by last name", "search by last name", kSearchByLastName, {{"iCoyCode", "1"}, {"sLName", "smi%"}}, "LNAME", 3},
        {"search by last name, accent", "search by last name", kSearchByLastName, {{"iCoyCode", "1"}, {"sLName", contains("ü")}}, "LNAME", 2},
        {"search by last name, typed underscore", "search by last name", kSearchByLastName,
         {{"iCoyCode", "1"}, {"sLName", "a_b%"}}, "LNAME", 2},
        {"search by last name, company as number", "search by last name", kSearchByLastName,
         {{"iCoyCode", 1}, {"sLName", "%"}}, "LNAME", 8},
        {"search by first name", "search by first name", kSearchByFirstName, {{"iCoyCode", "1"}, {"sFName", contains("an")}}, "LNAME", 2},
        {"search by first name, accent", "search by first name", kSearchByFirstName,
         {{"iCoyCode", "1"}, {"sFName", contains("zoë")}}, "LNAME", 1},
        {"search by address", "search by address", kSearchByAddress, {{"iCoyCode", "1"}, {"sAddress", contains("high st")}}, "LNAME", 3},
        {"search by address, quote and accent", "search by address", kSearchByAddress,
         {{"iCoyCode", "1"}, {"sAddress", contains("l'é")}}, "LNAME", 1},
        {"search by phone", "search by phone", kSearchByPhone, {{"iCoyCode", "1"}, {"sPhone", "555-01%"}}, "LNAME", 6},

        {"job list", "job list", kJobList, {{"iCoyCode", 1}, {"sClientCoy", "1001-1"}}, "", 4},
        {"job list, company as text", "job list", kJobList, {{"iCoyCode", "1"}, {"sClientCoy", "1001-1"}}, "", 4},
        {"job list, right-aligned company code", "job list", kJobList, {{"iCoyCode", 1}, {"sClientCoy", "1007-1"}}, "", 1},
        {"job list, other company", "job list", kJobList, {{"iCoyCode", 2}, {"sClientCoy", "2001-2"}}, "", 1},
        {"job list, client of another company", "job list", kJobList, {{"iCoyCode", 2}, {"sClientCoy", "1001-1"}}, "", 0},
        {"job list by name", "job list", kJobListByName, {{"iCoyCode", 1}, {"sClientCoy", "1001-1"}, {"lname", contains("smi")}}, "", 4},
        {"job list by name, no match", "job list", kJobListByName,
         {{"iCoyCode", 1}, {"sClientCoy", "1001-1"}, {"lname", contains("xyz")}}, "", 0},
    };
    return queries;
}

SqlParameters sqlParameters(const Parameters& parameters)
{
    SqlParameters out;
    for (const auto& [name, value] : parameters)
        out.set(name, value);
    return out;
}

QJsonValue jsonOf(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return QJsonValue();
    case Value::Kind::Integer: case Value::Kind::Double: return v.asDouble();
    default: return QString::fromStdString(v.asString());
    }
}

std::string compact(const QJsonArray& array) { return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString(); }

std::string rowText(const std::vector<Value>& row)
{
    QJsonArray array;
    for (const Value& v : row)
        array.append(jsonOf(v));
    return compact(array);
}

// Runs the reference filters of all cases at once.
QJsonObject referenceResults(const fs::path& folder, const std::vector<ScreenQuery>& queries)
{
    QJsonObject cases;
    for (const auto& q : queries) {
        QJsonObject parameters;
        for (const auto& [name, value] : q.parameters)
            parameters[QString::fromStdString(name)] = jsonOf(value);
        cases[QString::fromStdString(q.name)] = QJsonObject{{"reference", QString::fromStdString(q.reference)}, {"parameters", parameters}};
    }
    const auto result = bt::runPython(kReference, {arg(folder), QString::fromUtf8(QJsonDocument(cases).toJson(QJsonDocument::Compact))});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
}

// Same columns and rows. With an ORDER BY the sort column must run the same way and the rows
// be the same, but rows that tie may come in any order; without one the order is record order.
void expectSameRows(const SqlResult& got, const QJsonObject& want, const std::string& orderedBy)
{
    std::vector<std::string> wantColumns;
    for (const auto& c : want["columns"].toArray())
        wantColumns.push_back(c.toString().toStdString());
    EXPECT_EQ(got.columns, wantColumns);

    std::vector<std::string> gotRows, wantRows, gotKeys, wantKeys;
    const int keyColumn = orderedBy.empty() ? -1 : got.columnIndex(orderedBy);
    for (const auto& row : got.rows) {
        gotRows.push_back(rowText(row));
        if (keyColumn >= 0)
            gotKeys.push_back(rowText({row[size_t(keyColumn)]}));
    }
    for (const auto& row : want["rows"].toArray()) {
        wantRows.push_back(compact(row.toArray()));
        if (keyColumn >= 0)
            wantKeys.push_back(compact(QJsonArray{row.toArray()[keyColumn]}));
    }
    if (keyColumn >= 0) {
        EXPECT_EQ(gotKeys, wantKeys) << "sorted by " << orderedBy;
        std::sort(gotRows.begin(), gotRows.end());
        std::sort(wantRows.begin(), wantRows.end());
    } else {
        ASSERT_TRUE(orderedBy.empty()) << "no column " << orderedBy;
    }
    EXPECT_EQ(gotRows, wantRows);
}

// The SQLite plan: which tables it reads through a tag ("INDEX n:" with n > 0 names the tag).
std::string plan(SqlDatabase& db, const ScreenQuery& q)
{
    const SqlResult result = db.query("EXPLAIN QUERY PLAN " + q.sql, sqlParameters(q.parameters));
    std::string text;
    for (const auto& row : result.rows)
        text += row.back().asString() + "\n";
    return text;
}

bool readsThroughATag(const std::string& plan)
{
    for (size_t at = plan.find("INDEX "); at != std::string::npos; at = plan.find("INDEX ", at + 1))
        if (plan.compare(at, 8, "INDEX 0:") != 0)
            return true;
    return false;
}

class SqlScreenQueries : public ::testing::TestWithParam<Tags> {};

}  // namespace

TEST_P(SqlScreenQueries, SelectWhatTheIndependentReaderSelects)
{
    bt::TempFolder folder;
    buildFolder(folder.path());
    addTags(folder.path(), GetParam());
    const auto& queries = screenQueries();
    const QJsonObject reference = referenceResults(folder.path(), queries);
    ASSERT_EQ(size_t(reference.size()), queries.size());

    SqlDatabase db(folder.path());
    for (const auto& q : queries) {
        SCOPED_TRACE(q.name);
        const SqlResult result = db.query(q.sql, sqlParameters(q.parameters));
        const QJsonObject want = reference[QString::fromStdString(q.name)].toObject();
        EXPECT_EQ(size_t(want["rows"].toArray().size()), q.rows) << "the reader finds another number of rows";
        expectSameRows(result, want, q.orderedBy);

        // Every statement compares a column for equality that the plain tags key.
        const std::string how = plan(db, q);
        const bool tagged = GetParam() == Tags::Plain || GetParam() == Tags::Descending;
        EXPECT_EQ(readsThroughATag(how), tagged) << how;
    }
}

INSTANTIATE_TEST_SUITE_P(, SqlScreenQueries,
                         ::testing::Values(Tags::None, Tags::Plain, Tags::Descending, Tags::NotKeyingTheColumnAlone),
                         [](const auto& p) { return tagsName(p.param); });

TEST(SqlErrors, NameWhatIsWrong)
{
    bt::TempFolder folder;
    buildFolder(folder.path());
    SqlDatabase db(folder.path());
    const struct {
        std::string sql;
        Parameters parameters;
        EngineError::Kind kind;
        std::string says;
    } cases[] = {
        {"SELECT * FROM BOOKINGS WHERE COYCODE =:iCoyCode", {{"iCoyCode", 1}}, EngineError::Kind::NotFound, "BOOKINGS"},
        {"SELECT SURNAME FROM CLIENTS", {}, EngineError::Kind::InvalidUse, "no such column: SURNAME"},
        {"SELECT * FROM CLIENTS C, CLIWIP W WHERE C.CLIENTCOY = W.CLIENT", {}, EngineError::Kind::InvalidUse,
         "no such column: W.CLIENT"},
        {kCustomerList, {}, EngineError::Kind::InvalidUse, ":iCoyCode"},
        {kJobList, {{"iCoyCode", 1}}, EngineError::Kind::InvalidUse, ":sClientCoy"},
        {"SELECT * FORM CLIENTS", {}, EngineError::Kind::InvalidUse, "syntax error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db.query(c.sql, sqlParameters(c.parameters));
            ADD_FAILURE() << "the statement should have failed";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A failed statement leaves the database usable.
    EXPECT_EQ(db.query(kCustomerList, SqlParameters().set("iCoyCode", Value(2))).size(), 2u);

    EXPECT_THROW(SqlDatabase(folder / "missing"), EngineError);
}

TEST(SqlErrors, ATableAnotherWorkstationHoldsFailsTheStatementWithTheEnginesOwnError)
{
    // SQLite passes a table's failure on only as text: the statement still fails with the
    // engine's error, its kind and its file, as opening the table itself would.
    bt::TempFolder folder;
    buildFolder(folder.path());
    bt::TableHolder holder(folder.path(), "CLIENTS", bt::TableHolder::Use::Exclusive);
    SqlDatabase db(folder.path());
    try {
        db.query(kCustomerList, SqlParameters().set("iCoyCode", Value(2)));
        ADD_FAILURE() << "the statement should have failed";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.kind(), EngineError::Kind::Locked) << e.what();
        EXPECT_EQ(e.file().filename().string().substr(0, 7), "CLIENTS") << e.file();
    }
    holder.release();
    EXPECT_EQ(db.query(kCustomerList, SqlParameters().set("iCoyCode", Value(2))).size(), 2u)
        << "a later statement is not failed by the error kept from the earlier one";
}

TEST(SqlDataTool, QueryPrintsColumnsThenRowsAndAnswersWrongCalls)
{
    bt::TempFolder folder;
    buildFolder(folder.path());
    addTags(folder.path(), Tags::Plain);
    const auto lines = [](const std::string& out) {
        std::vector<std::string> parsed;
        for (const auto& line : QByteArray::fromStdString(out).split('\n'))
            if (!line.isEmpty())
                parsed.push_back(compact(QJsonDocument::fromJson(line).array()));
        return parsed;
    };
    const auto engineLines = [&](const std::string& sql, const SqlParameters& parameters) {
        const SqlResult result = SqlDatabase(folder.path()).query(sql, parameters);
        QJsonArray columns;
        for (const auto& c : result.columns)
            columns.append(QString::fromStdString(c));
        std::vector<std::string> out{compact(columns)};
        for (const auto& row : result.rows)
            out.push_back(rowText(row));
        return out;
    };

    auto run = bt::runDataTool({"query", arg(folder.path()), QString::fromStdString(kDayList), "--int", "iCoyCode=1", "--date",
                                "dtDate=2024-03-05"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto dayList = lines(run.out);
    EXPECT_EQ(dayList.size(), 12u);
    EXPECT_EQ(dayList, engineLines(kDayList, SqlParameters().set("iCoyCode", Value(1)).set("dtDate", Value(kDay))));

    run = bt::runDataTool({"query", arg(folder.path()), QString::fromStdString(kCustomerNames), "--text", "iCoyCode=1", "--text",
                           "sLName=%o'b%"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(lines(run.out), (std::vector<std::string>{R"(["CLICODE","FULLNAME"])", R"([1002,"Seán O'Brien"])"}));

    const struct {
        QStringList arguments;
        int exitCode;
        std::string says;
    } failures[] = {
        {{"SELECT * FORM CLIENTS"}, 1, "syntax error"},
        {{"SELECT * FROM BOOKINGS"}, 1, "table not found"},
        {{QString::fromStdString(kCustomerList)}, 1, ":iCoyCode"},
        {{}, 2, "query needs a folder and a statement"},
        {{QString::fromStdString(kCustomerList), "--int", "iCoyCode=one"}, 2, "iCoyCode"},
        {{QString::fromStdString(kCustomerList), "--int"}, 2, "NAME=VALUE"},
        {{QString::fromStdString(kCustomerList), "--number", "iCoyCode=1"}, 2, "--number"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.arguments.join(' ').toStdString());
        run = bt::runDataTool(QStringList{"query", arg(folder.path())} + f.arguments);
        EXPECT_EQ(run.exitCode, f.exitCode) << run.err;
        EXPECT_NE(run.err.find(f.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}
