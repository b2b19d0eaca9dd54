// brevant-bench [FOLDER]: measures the engine against native SQLite on the same data. Prints
// one line per measure, "NAME engine_ms=… sqlite_ms=… ratio=…", medians of repeated runs.

#include "BenchFolder.h"
#include "BenchTiming.h"

#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace brevant;
using engine::Value;

using bench::medianMs;

namespace {

const char* const kDayList =
    "SELECT * FROM VRBOOKING WHERE COYCODE =:iCoyCode AND (BOOKDATE =:dtDate OR REMDATE =:dtDate) ORDER BY ARRIVAL ASC";
const char* const kLastNameSearch =
    "SELECT * FROM CLIENTS C, CLIWIP W WHERE UPPER(C.LNAME) LIKE UPPER(:sLName) AND C.COYCODE =:iCoyCode "
    "AND C.CLIENTCOY = W.CLIENTCOY ORDER BY C.LNAME ASC";
const char* const kCustomerList =
    "SELECT C.CLICODE, C.FULLNAME, C.LNAME, W.POSTADDR1, W.PHONENUM, C.CANBILL FROM CLIENTS C, CLIWIP W "
    "WHERE C.COYCODE =:iCoyCode AND W.CLIENTCOY = C.CLIENTCOY ORDER BY C.LNAME ASC";

void report(const char* name, double engineMs, double sqliteMs, size_t rows)
{
    std::printf("%s engine_ms=%.3f sqlite_ms=%.3f ratio=%.2f rows=%zu\n", name, engineMs, sqliteMs,
                sqliteMs > 0 ? engineMs / sqliteMs : 0.0, rows);
    std::fflush(stdout);
}

// Runs a statement on native SQLite with the given binder; returns the rows read.
size_t runNative(sqlite3* db, sqlite3_stmt* statement, const std::function<void(sqlite3_stmt*)>& bind)
{
    sqlite3_reset(statement);
    bind(statement);
    size_t rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            (void)sqlite3_column_text(statement, c);
        ++rows;
    }
    (void)db;
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "bench-data";
    std::cerr << "Preparing " << folder << " (made once, reused afterwards)...\n";
    bench::makeBenchFolder(folder, bench::BenchSize{});
    const std::string day = "2024-06-12";
    const engine::Date dayValue = *engine::Date::fromIso(day);

    sqlite3* native = nullptr;
    sqlite3_open_v2((folder / "native.sqlite").c_str(), &native, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(native, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_stmt* nativeDay = nullptr;
    sqlite3_prepare_v2(native, kDayList, -1, &nativeDay, nullptr);
    sqlite3_stmt* nativeSearch = nullptr;
    sqlite3_prepare_v2(native, kLastNameSearch, -1, &nativeSearch, nullptr);

    engine::SqlDatabase database(folder);
    size_t rows = 0;

    // The bookings screen's day list.
    const double engineDay = medianMs(31, [&] {
        rows = database.query(kDayList, engine::SqlParameters().set("iCoyCode", Value(1)).set("dtDate", Value(dayValue))).size();
    });
    size_t nativeRows = 0;
    const double sqliteDay = medianMs(31, [&] {
        nativeRows = runNative(native, nativeDay, [&](sqlite3_stmt* s) {
            sqlite3_bind_int(s, 1, 1);
            sqlite3_bind_text(s, 2, day.c_str(), -1, SQLITE_TRANSIENT);
        });
    });
    report("day_list", engineDay, sqliteDay, rows);
    if (rows != nativeRows)
        std::printf("MISMATCH day_list engine_rows=%zu sqlite_rows=%zu\n", rows, nativeRows);

    // The customer search list's last-name search joined to the contact rows.
    const double engineSearch = medianMs(15, [&] {
        rows = database.query(kLastNameSearch, engine::SqlParameters().set("sLName", Value("%ngat%")).set("iCoyCode", Value("1"))).size();
    });
    const double sqliteSearch = medianMs(15, [&] {
        nativeRows = runNative(native, nativeSearch, [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 1, "%ngat%", -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, "1", -1, SQLITE_TRANSIENT);
        });
    });
    report("customer_last_name_search", engineSearch, sqliteSearch, rows);
    if (rows != nativeRows)
        std::printf("MISMATCH customer_last_name_search engine_rows=%zu sqlite_rows=%zu\n", rows, nativeRows);

    // The customer search list before anything is typed: every customer of the company.
    sqlite3_stmt* nativeList = nullptr;
    sqlite3_prepare_v2(native, kCustomerList, -1, &nativeList, nullptr);
    const double engineList = medianMs(9, [&] {
        rows = database.query(kCustomerList, engine::SqlParameters().set("iCoyCode", Value("1"))).size();
    });
    const double sqliteList = medianMs(9, [&] {
        nativeRows = runNative(native, nativeList, [&](sqlite3_stmt* s) { sqlite3_bind_text(s, 1, "1", -1, SQLITE_TRANSIENT); });
    });
    report("customer_list", engineList, sqliteList, rows);
    if (rows != nativeRows)
        std::printf("MISMATCH customer_list engine_rows=%zu sqlite_rows=%zu\n", rows, nativeRows);

    // The customer screen's list: every customer of the company with its contact row's phone
    // and e-mail, by code, the company passed as a number.
    const char* const customerScreenList =
        "SELECT C.*, C._RECNO, W.PHONENUM AS sPhone, W.EMAILID AS sEmail FROM CLIENTS C LEFT JOIN CLIWIP W "
        "ON W.CLIENTCOY = C.CLIENTCOY WHERE C.COYCODE =:iCoyCode ORDER BY C.CLICODE DESC";
    sqlite3_stmt* nativeScreenList = nullptr;
    sqlite3_prepare_v2(native,
                       "SELECT C.*, C.rowid, W.PHONENUM AS sPhone, W.EMAILID AS sEmail FROM CLIENTS C LEFT JOIN CLIWIP W "
                       "ON W.CLIENTCOY = C.CLIENTCOY WHERE C.COYCODE =:iCoyCode ORDER BY C.CLICODE DESC",
                       -1, &nativeScreenList, nullptr);
    const double engineScreenList = medianMs(9, [&] {
        rows = database.query(customerScreenList, engine::SqlParameters().set("iCoyCode", Value(1))).size();
    });
    const double sqliteScreenList = medianMs(9, [&] {
        nativeRows = runNative(native, nativeScreenList, [&](sqlite3_stmt* s) { sqlite3_bind_text(s, 1, "1", -1, SQLITE_TRANSIENT); });
    });
    report("customer_screen_list", engineScreenList, sqliteScreenList, rows);
    if (rows != nativeRows)
        std::printf("MISMATCH customer_screen_list engine_rows=%zu sqlite_rows=%zu\n", rows, nativeRows);
    sqlite3_finalize(nativeScreenList);

    // The same rows only placed (record numbers and codes), as the screen reads its list first.
    const char* const customerScreenPlacing =
        "SELECT C._RECNO, W._RECNO AS iContactRecord, C.CLICODE FROM CLIENTS C LEFT JOIN CLIWIP W "
        "ON W.CLIENTCOY = C.CLIENTCOY WHERE C.COYCODE =:iCoyCode ORDER BY C.CLICODE DESC";
    sqlite3_stmt* nativeScreenPlacing = nullptr;
    sqlite3_prepare_v2(native,
                       "SELECT C.rowid, W.rowid AS iContactRecord, C.CLICODE FROM CLIENTS C LEFT JOIN CLIWIP W "
                       "ON W.CLIENTCOY = C.CLIENTCOY WHERE C.COYCODE =:iCoyCode ORDER BY C.CLICODE DESC",
                       -1, &nativeScreenPlacing, nullptr);
    const double engineScreenPlacing = medianMs(9, [&] {
        rows = database.query(customerScreenPlacing, engine::SqlParameters().set("iCoyCode", Value(1))).size();
    });
    const double sqliteScreenPlacing = medianMs(9, [&] {
        nativeRows = runNative(native, nativeScreenPlacing, [&](sqlite3_stmt* s) { sqlite3_bind_text(s, 1, "1", -1, SQLITE_TRANSIENT); });
    });
    report("customer_screen_placing", engineScreenPlacing, sqliteScreenPlacing, rows);
    if (rows != nativeRows)
        std::printf("MISMATCH customer_screen_placing engine_rows=%zu sqlite_rows=%zu\n", rows, nativeRows);
    sqlite3_finalize(nativeScreenPlacing);

    // Inserting one booking with its tags kept.
    auto bookings = engine::Table::open(folder, "VRBOOKING");
    const double engineInsert = medianMs(51, [&] {
        bookings->insert();
        bookings->setValue("COYCODE", Value(1));
        bookings->setValue("PARTY", Value("Bench Mark"));
        bookings->setValue("ARRIVAL", Value("10:30:00"));
        bookings->setValue("BOOKDATE", Value(dayValue.addDays(400)));
        bookings->setValue("TYPE", Value("POS"));
        bookings->setValue("TABLESTAT", Value("Open"));
        bookings->setValue("REMDATE", Value(dayValue.addDays(-330)));
        bookings->setValue("REMTIME", Value("00:00:00"));
        bookings->post();
    });
    sqlite3_stmt* nativeInsert = nullptr;
    sqlite3_prepare_v2(native,
                       "INSERT INTO VRBOOKING(COYCODE, PARTY, ARRIVAL, BOOKDATE, TYPE, TABLESTAT, REMDATE, REMTIME, BOOKINGID) "
                       "VALUES(1, 'Bench Mark', '10:30:00', '2025-07-17', 'POS', 'Open', '2023-07-18', '00:00:00', "
                       "(SELECT MAX(BOOKINGID) + 1 FROM VRBOOKING))",
                       -1, &nativeInsert, nullptr);
    const double sqliteInsert = medianMs(51, [&] {
        sqlite3_reset(nativeInsert);
        sqlite3_step(nativeInsert);
    });
    report("insert_booking", engineInsert, sqliteInsert, 1);

    // Opening the folder and the tables the bookings screen opens, then its first day list.
    const double engineOpen = medianMs(15, [&] {
        engine::SqlDatabase fresh(folder);
        for (const char* name : {"QMCNTRL", "VRBOOKING", "CLIENTS", "CLIWIP"})
            (void)engine::Table::open(folder, name);
        rows = fresh.query(kDayList, engine::SqlParameters().set("iCoyCode", Value(1)).set("dtDate", Value(dayValue))).size();
    });
    const double sqliteOpen = medianMs(15, [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2((folder / "native.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, kDayList, -1, &s, nullptr);
        runNative(db, s, [&](sqlite3_stmt* st) {
            sqlite3_bind_int(st, 1, 1);
            sqlite3_bind_text(st, 2, day.c_str(), -1, SQLITE_TRANSIENT);
        });
        sqlite3_finalize(s);
        sqlite3_close(db);
    });
    report("open_folder_and_day_list", engineOpen, sqliteOpen, rows);

    sqlite3_finalize(nativeDay);
    sqlite3_finalize(nativeSearch);
    sqlite3_finalize(nativeList);
    sqlite3_finalize(nativeInsert);
    sqlite3_close(native);
    return 0;
}
