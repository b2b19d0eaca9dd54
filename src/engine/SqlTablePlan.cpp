#include "engine/SqlTablePlan.h"

#include "engine/RecordFilter.h"

#include <algorithm>
#include <string>

namespace brevant::engine {

namespace {

// How many rows one key of a tag selects, judged from keys spread over the tag (those of its
// root node). A key that runs past the count limit (a company code) is taken to select its
// share of the root's entries, and the largest estimate counts: a column with few values
// rarely narrows a search.
double rowsPerKey(DbfVtab& vtab, int tagIndex, double tableRows)
{
    const auto known = vtab.tagSelectivity.find(tagIndex);
    if (known != vtab.tagSelectivity.end())
        return known->second;
    constexpr size_t kLimit = 512;
    const auto& tag = vtab.table->index()->tags()[size_t(tagIndex)];
    const auto& file = vtab.table->index()->file();
    const auto root = file.rootEntries(tag.cdx);
    std::vector<std::pair<std::string, size_t>> keys;  // distinct keys of the root, with their entries there
    for (const auto& e : root) {
        if (keys.empty() || keys.back().first != e.key)
            keys.emplace_back(e.key, 0);
        ++keys.back().second;
    }
    double perKey = 1;
    const size_t step = std::max<size_t>(1, keys.size() / 16);
    for (size_t i = 0; i < keys.size(); i += step) {
        const size_t count = file.countKey(tag.cdx, keys[i].first, kLimit);
        const double estimate = count < kLimit ? double(count) : tableRows * double(keys[i].second) / double(root.size());
        perKey = std::max(perKey, estimate);
    }
    vtab.tagSelectivity[tagIndex] = perKey;
    return perKey;
}

// What a plan's scan tests on each record: the equalities that a record's bytes can decide
// (SQLite checks them again) and the upper_like conditions (which it leaves to the scan). One
// letter and a column number per argument after the tag's key: "E3,L7," (K for an escaped
// upper_like).
std::string scanConditions(const DbfVtab& vtab, sqlite3_index_info* info, int& nextArgument)
{
    std::string conditions;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (!c.usable || c.iColumn < 0 || size_t(c.iColumn) >= vtab.columns.size() || info->aConstraintUsage[i].argvIndex)
            continue;
        const Field& field = *vtab.columns[size_t(c.iColumn)];
        if (!isPlainTextColumn(field))
            continue;
        // The letter appended on its own: GCC 12 at -O3 takes "E" + a temporary string for an
        // overlapping copy.
        if (c.op == SQLITE_INDEX_CONSTRAINT_EQ) {
            conditions += 'E';
            conditions += std::to_string(c.iColumn) + ",";
        } else if ((c.op == SQLITE_INDEX_CONSTRAINT_FUNCTION || c.op == kEscapedUpperLike) &&
                   !vtab.numericText[size_t(c.iColumn)]) {
            conditions += c.op == kEscapedUpperLike ? 'K' : 'L';
            conditions += std::to_string(c.iColumn) + ",";
            info->aConstraintUsage[i].omit = 1;
        } else {
            continue;
        }
        info->aConstraintUsage[i].argvIndex = ++nextArgument;
    }
    return conditions;
}

// _RECNO, or SQLite's rowid, which is the same.
bool isRecordNumber(const DbfVtab& vtab, int column) { return column < 0 || size_t(column) == vtab.columns.size(); }

// Whether the rows come in the ORDER BY's order as they are: a scan and the records of one key
// both come in record order, so that an order by the record number needs no sorting (and a
// search for the first hit in stored order stops at that hit). Later terms never matter: a
// record comes once.
bool inRecordOrder(const DbfVtab& vtab, const sqlite3_index_info* info)
{
    return info->nOrderBy >= 1 && !info->aOrderBy[0].desc && isRecordNumber(vtab, info->aOrderBy[0].iColumn);
}

// The ORDER BY as a plan's scan can deliver it by sorting what it reads: when every term is a
// text column of this table as SQL sees it, or the record number. One letter per term, "a" or
// "d" for the direction, then the column number: "a3,d12,"; empty when the scan cannot.
std::string sortedOrderTerms(const DbfVtab& vtab, const sqlite3_index_info* info)
{
    std::string terms;
    for (int i = 0; i < info->nOrderBy; ++i) {
        const int column = info->aOrderBy[i].iColumn;
        const bool text = column >= 0 && size_t(column) < vtab.columns.size() &&
                          isPlainTextColumn(*vtab.columns[size_t(column)]) && !vtab.numericText[size_t(column)];
        if (!text && !isRecordNumber(vtab, column))
            return {};
        // Appended a piece at a time: GCC 12 at -O3 takes a sum of temporaries for an
        // overlapping copy.
        terms += info->aOrderBy[i].desc ? 'd' : 'a';
        terms += std::to_string(text ? column : int(vtab.columns.size()));
        terms += ',';
    }
    return terms;
}

}  // namespace

void choosePlan(DbfVtab& vtab, sqlite3_index_info* info)
{
    const double rows = std::max<double>(1, vtab.table->recordCount());
    // A scan reads the records in runs; a listed row costs an index entry and a record
    // read. SQLite takes the first plan offered when it needs no other table, so the choice
    // between the two is made here.
    int best = -1;
    double bestRows = rows;
    double bestCost = rows;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ || c.iColumn < 0 || size_t(c.iColumn) >= vtab.columns.size())
            continue;
        const int tag = vtab.columnTag[size_t(c.iColumn)];
        if (tag < 0)
            continue;
        const double estimate = std::max(1.0, std::min(rows, rowsPerKey(vtab, tag, rows)));
        const double cost = 10.0 + estimate * 6.0;
        if (cost < bestCost) {
            best = i;
            bestRows = estimate;
            bestCost = cost;
        }
    }
    // One record by its number (a row read again after a list of record numbers) costs
    // one read.
    int byNumber = -1;
    for (int i = 0; i < info->nConstraint && byNumber < 0; ++i) {
        const auto& c = info->aConstraint[i];
        if (c.usable && c.op == SQLITE_INDEX_CONSTRAINT_EQ && isRecordNumber(vtab, c.iColumn))
            byNumber = i;
    }
    if (byNumber >= 0) {
        best = byNumber;
        bestRows = 1;
        bestCost = 1;
    }
    info->estimatedRows = sqlite3_int64(bestRows);
    info->estimatedCost = bestCost;
    int arguments = 0;
    if (byNumber >= 0) {
        info->aConstraintUsage[best].argvIndex = ++arguments;
        info->aConstraintUsage[best].omit = 0;  // SQLite checks the condition again
        info->idxNum = kRecordNumberPlan;
        info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
    } else if (best >= 0) {
        info->aConstraintUsage[best].argvIndex = ++arguments;
        info->aConstraintUsage[best].omit = 0;  // SQLite checks the condition again
        info->idxNum = vtab.columnTag[size_t(info->aConstraint[best].iColumn)] + 1;
        // An IN list is read whole in one filter, so that its records come in record order
        // (as the plan's order promises) rather than one value's after another's.
        if (sqlite3_vtab_in(info, best, -1) && sqlite3_vtab_in(info, best, 1))
            info->idxNum |= kAllKeysAtOnce;
    } else {
        info->idxNum = 0;
    }
    std::string conditions = scanConditions(vtab, info, arguments);
    // Rows in record order need nothing more; another order on the table's own columns
    // is sorted by the scan, which then hands SQLite the first rows after one pass.
    info->orderByConsumed = inRecordOrder(vtab, info) ? 1 : 0;
    if (!info->orderByConsumed && byNumber < 0) {
        const std::string terms = sortedOrderTerms(vtab, info);
        if (!terms.empty()) {
            conditions += "|" + terms;
            info->orderByConsumed = 1;
        }
    }
    if (!conditions.empty()) {
        info->idxStr = sqlite3_mprintf("%s", conditions.c_str());
        info->needToFreeIdxStr = 1;
    }
}

}  // namespace brevant::engine
