#include "BenchFolder.h"

#include "data/BookingTables.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/StockTables.h"
#include "engine/DateTime.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace brevant::bench {

namespace {

using engine::FieldSpec;
using engine::Table;
using engine::Value;

const std::vector<FieldSpec> kControl = {
    {"BUSCODE", 'C', 10}, {"COYCODE", 'N', 5}, {"BUSNAME", 'C', 45}, {"COYDESC", 'C', 100},
};

const std::vector<FieldSpec> kBookings = {
    {"COYCODE", 'N', 5},    {"CLICODE", 'C', 25},   {"PARTY", 'C', 200},    {"ARRIVAL", 'C', 50},
    {"BOOKDATE", 'D'},      {"SERVER", 'C', 25},    {"RECEIPTNO", 'C', 20}, {"PARTYSIZE", 'N', 5},
    {"NOTES", 'C', 250},    {"ADDTABLE1", 'N', 5},  {"ADDTABLE2", 'N', 10, 2}, {"ADDTABLE3", 'N', 5},
    {"ADDTABLE4", 'N', 10, 2}, {"BOOKINGID", 'I', 0, 0, false, false, true}, {"TABLESTAT", 'C', 6},
    {"SERVICE", 'C', 20},   {"ARRIVED", 'C', 3},    {"SETMENU", 'N', 5},    {"TYPE", 'C', 10},
    {"JOBCARD", 'C', 50},   {"REMDATE", 'D'},       {"REMTIME", 'C', 10},
};

const std::vector<FieldSpec> kClients = {
    {"CLICODE", 'C', 10}, {"COYCODE", 'C', 3},  {"CLIENTCOY", 'C', 22}, {"PAYREF", 'F', 10, 2},
    {"FNAME", 'C', 15},   {"INITIALS", 'C', 5}, {"LNAME", 'C', 25},     {"FULLNAME", 'C', 45},
    {"OPENDATE", 'D'},    {"CLOSEDATE", 'D'},   {"RESPEMP", 'C', 10},   {"CANBILL", 'N', 5},
    {"OPEN", 'N', 5},     {"LASTJOBNO", 'C', 10}, {"PHOTOLOC", 'C', 250},
};

const std::vector<FieldSpec> kCliwip = {
    {"CLICODE", 'C', 10},   {"CLIENTCOY", 'C', 14}, {"COYCODE", 'C', 3},    {"TYPECODE", 'C', 5},
    {"DESCR", 'C', 100},    {"ADDRESS1", 'C', 25},  {"ADDRESS2", 'C', 25},  {"ADDRESS3", 'C', 25},
    {"PHONENUM", 'C', 18},  {"FAXNUM", 'C', 18},    {"EMAILID", 'C', 40},   {"POSTADDR1", 'C', 25},
    {"POSTADDR2", 'C', 25}, {"POSTADDR3", 'C', 25}, {"POSTZONE", 'C', 10},  {"BUDGET", 'L'},
    {"BUDGAMT", 'F', 10, 2}, {"NOTES", 'C', 250},
};

const char* const kFirst[] = {"Anna", "Ben", "Chloe", "David", "Emma", "Farid", "Grace", "Hugo", "Isla", "Jack",
                              "Kiri", "Liam", "Mia", "Noah", "Olivia", "Pita", "Quinn", "Ruby", "Sam", "Tama"};
const char* const kLast[] = {"Smith", "Brown", "Wilson", "Taylor", "Ngata", "Anderson", "Thomas", "Walker",
                             "White", "Harris", "Martin", "Thompson", "Young", "King", "Lee", "Clarke",
                             "Robinson", "Wright", "Mitchell", "Kelly", "Scott", "Green", "Baker", "Hall"};

// What the folder holds, written last when it is made: a folder without it, or with another
// one, was made by an older generator (without the jobs, say) and is made again.
const char* const kVersionFile = "bench-folder.version";
const char* const kVersion = "3: bookings, customers, jobs, materials";

bool madeByThisVersion(const std::filesystem::path& folder)
{
    std::ifstream file(folder / kVersionFile);
    std::string version;
    std::getline(file, version);
    return version == kVersion && std::filesystem::exists(folder / "native.sqlite");
}

const char* const kJobDescriptions[] = {"Cut and blow-dry", "Colour and foils", "Wedding party styling",
                                         "Perm repair treatment course", "Nail art workshop", "Beard trim and shave",
                                         "Colour correction, two visits", "Hair up for a ball"};

// The EAN-13 bar code of twelve digits: the digits and their check digit.
std::string ean13(const std::string& digits)
{
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i)
        sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return digits + char('0' + (10 - sum % 10) % 10);
}

// A table laid out as the program defines it, created without its tags: rows are written first
// and tagged afterwards (addDefinedTags), which is much faster than keeping the tags up to date
// row by row.
data::TableDefinition createUntagged(const std::filesystem::path& folder, const std::vector<data::TableDefinition>& tables,
                                     const char* name)
{
    data::TableDefinition definition;
    for (const auto& table : tables)
        if (table.name == name)
            definition = table;
    engine::createTable(folder / definition.fileName, definition.columns);
    return definition;
}

void addDefinedTags(const std::filesystem::path& folder, const data::TableDefinition& definition)
{
    auto tagged = engine::Table::openFile(folder / definition.fileName,
                                          engine::Table::Options{engine::Table::Access::Exclusive, false});
    for (const auto& tag : definition.tags)
        tagged->addTag(tag);
}

// The jobs, laid out and tagged as the job screens' CLIJOBS: each customer's jobs numbered from
// 1 (C000123-1, C000123-2, ...), in the company of the customer, with a bar code of 13 digits
// and planned dates; one job in five closed.
void makeJobs(const std::filesystem::path& folder, const BenchSize& size, std::mt19937& random)
{
    const data::TableDefinition definition = createUntagged(folder, data::jobTables(), data::clijobs::kTable);
    {
        using namespace data::clijobs;
        auto jobs = Table::open(folder, kTable);
        std::vector<int> jobsOfCustomer(size_t(size.customers), 0);
        const engine::Date start{2020, 1, 1};
        for (int i = 0; i < size.jobs; ++i) {
            const int customer = int(random() % uint32_t(size.customers));
            const int coy = customer % 10 == 9 ? 2 : 1;  // as the customers are made
            char code[16];
            std::snprintf(code, sizeof code, "C%06d", customer + 1);
            const std::string jobNo = std::string(code) + "-" + std::to_string(++jobsOfCustomer[size_t(customer)]);
            char digits[16];
            std::snprintf(digits, sizeof digits, "%06u%06u", unsigned(random() % 1000000), unsigned(random() % 1000000));
            const engine::Date opened = start.addDays(int64_t(random() % 3650));
            jobs->insert();
            jobs->setValue(JOBNO, Value(jobNo));
            jobs->setValue(CLICODE, Value(code));
            jobs->setValue(CLIENTCOY, Value(std::string(code) + "-" + std::to_string(coy)));
            jobs->setValue(COYCODE, Value(std::to_string(coy)));
            jobs->setValue(CLIJOBNO, Value(ean13(digits)));
            jobs->setValue(DESC, Value(std::string(kJobDescriptions[random() % std::size(kJobDescriptions)])));
            jobs->setValue(STARTDATE, Value(opened));
            jobs->setValue(ENDDATE, Value(opened.addDays(int64_t(1 + random() % 30))));
            jobs->setValue(JOBOPEN, Value(random() % 5 == 0 ? 0 : 1));
            jobs->post();
        }
    }
    addDefinedTags(folder, definition);
}

const char* const kMaterialWords[] = {"Argan", "Repair", "Colour", "Shine", "Volume", "Matte", "Curl", "Silk",
                                      "Shampoo", "Conditioner", "Serum", "Spray", "Wax", "Polish", "File", "Brush"};

// The stock items of company 1, as the other programs write them: twenty lines of ten groups,
// a code, bar code, supplier, alternate code and description each; one in fifty discontinued,
// one in twenty a non-stock charge, one in ten at or below its warning level, one in a hundred
// with a picture.
void makeMaterials(const std::filesystem::path& folder, const BenchSize& size, std::mt19937& random)
{
    const data::TableDefinition definition = createUntagged(folder, data::stockTables(), data::materials::kTable);
    {
        using namespace data::materials;
        auto items = Table::open(folder, kTable);
        for (int i = 0; i < size.materials; ++i) {
            char code[16], digits[16];
            std::snprintf(code, sizeof code, "M%06d", i + 1);
            std::snprintf(digits, sizeof digits, "94%010d", int(random() % 1000000000));
            const int line = int(random() % 20);
            const std::string description = std::string(kMaterialWords[random() % std::size(kMaterialWords)]) + " " +
                                            kMaterialWords[random() % std::size(kMaterialWords)] + " " +
                                            std::to_string(50 * (1 + random() % 10)) + " ml";
            const double warnAt = double(random() % 10);
            items->insert();
            items->setValue(COYCODE, Value(1));
            items->setValue(MATCODECOY, Value(std::string(code) + "-1"));
            items->setValue(STKLINE, Value("LINE" + std::to_string(line)));
            items->setValue(STKGROUP, Value("GRP" + std::to_string(random() % 10)));
            items->setValue(MATCODE, Value(code));
            items->setValue(SUPPCODE, Value("SUPP" + std::to_string(random() % 40)));
            items->setValue(BARCODE, Value(ean13(digits)));
            items->setValue(MATACTIVE, Value(i % 50 == 49 ? 0 : 1));
            items->setValue(MATDESC, Value(description));
            items->setValue(MATPRICE, Value(double(random() % 10000) / 100.0));
            items->setValue(NOITEMS, Value(i % 10 == 0 ? warnAt : warnAt + double(random() % 50)));
            items->setValue(ITEMWARN, Value(warnAt));
            items->setValue(SRCHNAME, Value("ALT" + std::to_string(random() % 5000)));
            items->setValue(IMAGELOC, Value(i % 100 == 0 ? "C:\\Shop\\images\\" + std::string(code) + ".jpg" : ""));
            items->setValue(NONSTOCK, Value(i % 20 == 19 ? 1 : 0));
            items->post();
        }
    }
    auto tagged = Table::openFile(folder / definition.fileName, Table::Options{Table::Access::Exclusive, false});
    for (const auto& tag : definition.tags)
        tagged->addTag(tag);
}

void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error("SQLite: " + why + " in " + sql);
    }
}

std::string sqliteType(const FieldSpec& f)
{
    switch (f.type) {
    case 'I': case 'L': return "INTEGER";
    case 'N': case 'F': return f.decimals > 0 ? "REAL" : "INTEGER";
    default: return "TEXT";
    }
}

// The same rows in SQLite: one table per DBF table, with the indexes the tags give.
void createNative(sqlite3* db, const std::string& name, const std::vector<FieldSpec>& fields)
{
    std::string sql = "CREATE TABLE " + name + "(";
    for (size_t i = 0; i < fields.size(); ++i)
        sql += (i ? ", " : "") + fields[i].name + " " + sqliteType(fields[i]);
    exec(db, sql + ")");
}

void copyToNative(sqlite3* db, const std::filesystem::path& folder, const std::string& name,
                  const std::vector<FieldSpec>& fields)
{
    createNative(db, name, fields);
    std::string sql = "INSERT INTO " + name + " VALUES(";
    for (size_t i = 0; i < fields.size(); ++i)
        sql += i ? ",?" : "?";
    sql += ")";
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr);
    auto table = Table::open(folder, name, Table::Options{Table::Access::ReadOnly, false});
    for (bool more = table->first(); more; more = table->next()) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const Value v = table->value(fields[i].name);
            const int at = int(i) + 1;
            switch (v.kind()) {
            case Value::Kind::Null: sqlite3_bind_null(insert, at); break;
            case Value::Kind::Integer: case Value::Kind::Logical: sqlite3_bind_int64(insert, at, v.asInt()); break;
            case Value::Kind::Double: sqlite3_bind_double(insert, at, v.asDouble()); break;
            default: {
                const std::string text = v.asString();
                sqlite3_bind_text(insert, at, text.data(), int(text.size()), SQLITE_TRANSIENT);
            }
            }
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

}  // namespace

void makeBenchFolder(const std::filesystem::path& folder, const BenchSize& size)
{
    namespace fs = std::filesystem;
    if (madeByThisVersion(folder))
        return;
    fs::create_directories(folder);
    // Whatever an older generator left, in any letter case.
    auto lowered = [](std::string name) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return name;
    };
    std::set<std::string> made = {kVersionFile, "native.sqlite", "native.sqlite-wal", "native.sqlite-shm"};
    for (const char* table : {data::qmcntrl::kFile, data::vrbooking::kFile, data::clients::kFile, data::cliwip::kFile,
                              data::clijobs::kFile, data::materials::kFile}) {
        made.insert(lowered(table));
        made.insert(lowered(fs::path(table).replace_extension(".cdx").string()));
    }
    for (const auto& entry : fs::directory_iterator(folder))
        if (made.contains(lowered(entry.path().filename().string())))
            fs::remove(entry.path());
    std::mt19937 random(7);
    auto pick = [&random](const auto& list) { return std::string(list[random() % std::size(list)]); };

    engine::createTable(folder / data::qmcntrl::kFile, kControl);
    {
        auto t = Table::open(folder, "QMCNTRL");
        for (int coy : {1, 2}) {
            t->insert();
            t->setValue("COYCODE", Value(coy));
            t->setValue("BUSNAME", Value(coy == 1 ? "Harbour Street Salon" : "Second Shop"));
            t->post();
        }
    }

    engine::createTable(folder / data::clients::kFile, kClients);
    engine::createTable(folder / data::cliwip::kFile, kCliwip);
    std::vector<std::string> codes;
    {
        auto clients = Table::open(folder, "CLIENTS");
        auto cliwip = Table::open(folder, "CLIWIP");
        for (int i = 0; i < size.customers; ++i) {
            const int coy = i % 10 == 9 ? 2 : 1;
            char code[16];
            std::snprintf(code, sizeof code, "C%06d", i + 1);
            const std::string key = std::string(code) + "-" + std::to_string(coy);
            const std::string first = pick(kFirst), last = pick(kLast) + (i % 7 == 0 ? "son" : "");
            clients->insert();
            clients->setValue("CLICODE", Value(code));
            clients->setValue("COYCODE", Value(std::to_string(coy)));
            clients->setValue("CLIENTCOY", Value(key));
            clients->setValue("FNAME", Value(first));
            clients->setValue("LNAME", Value(last));
            clients->setValue("FULLNAME", Value(first + " " + last));
            clients->setValue("OPENDATE", Value(engine::Date{2016, 1 + i % 12, 1 + i % 28}));
            clients->setValue("CANBILL", Value(1));
            clients->post();
            cliwip->insert();
            cliwip->setValue("CLICODE", Value(code));
            cliwip->setValue("CLIENTCOY", Value(key));
            cliwip->setValue("COYCODE", Value(std::to_string(coy)));
            cliwip->setValue("PHONENUM", Value("09 " + std::to_string(4000000 + i)));
            cliwip->setValue("EMAILID", Value(std::string(code) + "@example.org"));
            cliwip->setValue("POSTADDR1", Value(std::to_string(1 + i % 300) + " " + pick(kLast) + " Road"));
            cliwip->post();
            if (coy == 1)
                codes.push_back(code);
        }
    }

    engine::createTable(folder / data::vrbooking::kFile, kBookings);
    {
        auto bookings = Table::open(folder, "VRBOOKING");
        const engine::Date start{2020, 1, 1};
        const int days = size.years * 365;
        for (int i = 0; i < size.bookings; ++i) {
            const engine::Date day = start.addDays(int64_t(random() % uint32_t(days)));
            const bool reminder = random() % 4 == 0;
            char arrival[16];
            std::snprintf(arrival, sizeof arrival, "%02d:%02d:00", 8 + int(random() % 10), int(random() % 4) * 15);
            bookings->insert();
            bookings->setValue("COYCODE", Value(i % 10 == 9 ? 2 : 1));
            bookings->setValue("CLICODE", Value(codes[random() % codes.size()]));
            bookings->setValue("PARTY", Value(pick(kFirst) + " " + pick(kLast)));
            bookings->setValue("ARRIVAL", Value(arrival));
            bookings->setValue("BOOKDATE", Value(day));
            bookings->setValue("SERVER", Value(std::to_string(100 + random() % 6)));
            bookings->setValue("PARTYSIZE", Value(reminder ? 1 : 0));
            bookings->setValue("NOTES", Value("Booked by phone"));
            bookings->setValue("TABLESTAT", Value(reminder && random() % 2 ? "Sent" : "Open"));
            bookings->setValue("SERVICE", Value("SRV" + std::to_string(random() % 12)));
            bookings->setValue("ARRIVED", Value("No"));
            bookings->setValue("TYPE", Value("POS"));
            bookings->setValue("REMDATE", Value(reminder ? day.addDays(-1) : day.addDays(-730)));
            bookings->setValue("REMTIME", Value(reminder ? "12:00:00" : "00:00:00"));
            bookings->post();
        }
    }

    auto addTags = [&](const char* table, std::initializer_list<const char*> tags) {
        auto t = Table::open(folder, table, Table::Options{Table::Access::Exclusive, false});
        for (const char* tag : tags)
            t->addTag(engine::TagDefinition{tag, tag, "", false, 0});
    };
    addTags("QMCNTRL", {"COYCODE"});
    addTags("CLIENTS", {"COYCODE", "CLIENTCOY", "CLICODE"});
    addTags("CLIWIP", {"COYCODE", "CLIENTCOY"});
    addTags("VRBOOKING", {"COYCODE", "BOOKDATE", "REMDATE", "BOOKINGID"});
    makeJobs(folder, size, random);
    makeMaterials(folder, size, random);

    sqlite3* db = nullptr;
    const auto nativePath = folder / "native.sqlite.building";
    fs::remove(nativePath);
    sqlite3_open(nativePath.c_str(), &db);
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "BEGIN");
    copyToNative(db, folder, "QMCNTRL", kControl);
    copyToNative(db, folder, "CLIENTS", kClients);
    copyToNative(db, folder, "CLIWIP", kCliwip);
    copyToNative(db, folder, "VRBOOKING", kBookings);
    for (const char* index : {"CREATE INDEX CLIENTS_COY ON CLIENTS(COYCODE)", "CREATE INDEX CLIENTS_KEY ON CLIENTS(CLIENTCOY)",
                              "CREATE INDEX CLIENTS_CODE ON CLIENTS(CLICODE)", "CREATE INDEX CLIWIP_COY ON CLIWIP(COYCODE)",
                              "CREATE INDEX CLIWIP_KEY ON CLIWIP(CLIENTCOY)", "CREATE INDEX BOOK_COY ON VRBOOKING(COYCODE)",
                              "CREATE INDEX BOOK_DAY ON VRBOOKING(BOOKDATE)", "CREATE INDEX BOOK_REM ON VRBOOKING(REMDATE)",
                              "CREATE INDEX BOOK_ID ON VRBOOKING(BOOKINGID)"})
        exec(db, index);
    exec(db, "COMMIT");
    exec(db, "ANALYZE");
    sqlite3_close(db);
    fs::rename(nativePath, folder / "native.sqlite");
    std::ofstream(folder / kVersionFile) << kVersion << "\n";
}

}  // namespace brevant::bench
