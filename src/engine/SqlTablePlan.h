#pragma once

// The parts of the "dbf" virtual-table module that its planning and its reading share: the
// table as SQLite sees it, a cursor over its rows, and how a plan is written down for xFilter.

#include "engine/RecordFilter.h"
#include "engine/ScanOrder.h"
#include "engine/SqlTableModule.h"
#include "engine/Table.h"
#include "engine/TagSnapshot.h"

#include <map>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace brevant::engine {

struct DbfVtab : sqlite3_vtab {
    std::unique_ptr<Table> table;
    StatementReads* reads = nullptr;
    std::vector<const Field*> columns;
    std::vector<bool> numericText;
    std::vector<int> columnTag;            // a tag keyed by exactly this column, or -1
    std::map<int, double> tagSelectivity;  // rows one key of a tag selects, by tag
    // The running statement's key lookups, by tag: how many so far, and once they are many,
    // the tag read whole.
    struct Lookups {
        size_t count = 0;
        std::unique_ptr<TagSnapshot> snapshot;
    };
    std::map<int, Lookups> lookups;
};

struct DbfCursor : sqlite3_vtab_cursor {
    explicit DbfCursor(const CodePage& codePage) : filter(codePage) {}
    bool useList = false;
    bool ordered = false;  // the rows come from `order`, in the ORDER BY's order
    bool denseList = false;  // the listed records lie close together: read ahead
    bool mapRecords = false;  // one of many scattered lookups: read the records in place
    std::vector<uint32_t> recnos;
    size_t position = 0;
    uint32_t recno = 0;
    uint32_t count = 0;
    bool atEnd = true;
    const uint8_t* record = nullptr;  // the current row's bytes, valid while the statement runs
    std::vector<uint8_t> spare;       // where they are copied when the file is not mapped
    uint64_t recordHold = 0;          // the table's hold that `record` was read under
    RecordFilter filter;  // what the scan tests before SQLite sees a row
    ScanOrder order;
};

// The constraint an upper_like_escaped condition reaches xBestIndex as (upper_like's is
// SQLITE_INDEX_CONSTRAINT_FUNCTION itself).
constexpr int kEscapedUpperLike = SQLITE_INDEX_CONSTRAINT_FUNCTION + 1;

// The plan that reads one record by its number; a tag's plan is the tag's number plus one,
// with kAllKeysAtOnce added when it takes every value of an IN list in one go.
constexpr int kRecordNumberPlan = -1;
constexpr int kAllKeysAtOnce = 0x10000;

// xBestIndex's work: the cheapest plan for the statement's conditions and order on `vtab`,
// written into `info` (idxNum names the plan, idxStr the conditions and order its scan tests
// and sorts, as xFilter reads them). Throws the engine's error when the table cannot be read.
void choosePlan(DbfVtab& vtab, sqlite3_index_info* info);

}  // namespace brevant::engine
