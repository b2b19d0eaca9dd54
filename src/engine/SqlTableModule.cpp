#include "engine/SqlTableModule.h"

#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/SqlTablePlan.h"
#include "engine/UpperLike.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <sqlite3.h>

namespace brevant::engine {

namespace {

DbfVtab* vtabOf(sqlite3_vtab_cursor* cursor) { return static_cast<DbfVtab*>(cursor->pVtab); }

// Holds the table for the running statement, unless it is held already. A statement read a few
// rows at a time lets go of its tables between reads (so that other workstations can write
// meanwhile) and holds them again here when it goes on; what was kept from the index under the
// last hold is then stale. True when the hold is new.
bool ensureHeld(DbfVtab& vtab)
{
    if (vtab.table->heldForStatement())
        return false;
    vtab.lookups.clear();
    vtab.table->holdForStatement();
    if (vtab.reads)
        vtab.reads->enrol(*vtab.table);
    return true;
}

int fail(sqlite3_vtab* vtab, const std::exception& e)
{
    if (StatementReads* reads = static_cast<DbfVtab*>(vtab)->reads)
        reads->keepError(e);
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", e.what());
    return SQLITE_ERROR;
}

std::string declaredType(const Field& f, bool numericText)
{
    if (numericText)
        return "INTEGER";
    switch (f.type) {
    case 'I': case 'L': return "INTEGER";
    case 'N': case 'F': case 'B': case 'Y': return "NUMERIC";
    default: return "TEXT";
    }
}

std::string unquote(const char* argument)
{
    std::string s(argument);
    if (s.size() >= 2 && (s.front() == '\'' || s.front() == '"') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] == '\'' && i + 1 < s.size() && s[i + 1] == '\'')
            ++i;
    }
    return out;
}

int xConnect(sqlite3* db, void* reads, int argc, const char* const* argv, sqlite3_vtab** out, char** error)
{
    if (argc < 4) {
        *error = sqlite3_mprintf("the dbf module needs a table file");
        return SQLITE_ERROR;
    }
    auto vtab = std::make_unique<DbfVtab>();
    std::memset(static_cast<sqlite3_vtab*>(vtab.get()), 0, sizeof(sqlite3_vtab));
    vtab->reads = static_cast<StatementReads*>(reads);
    try {
        vtab->table = Table::openFile(unquote(argv[3]), Table::Options{Table::Access::ReadOnly, false});
    } catch (const std::exception& e) {
        if (vtab->reads)
            vtab->reads->keepError(e);
        *error = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
    std::string schema = "CREATE TABLE x(";
    for (const Field* f : vtab->table->columns()) {
        const bool numericText = f->type == 'C' && SqlDatabase::isNumericTextColumn(f->name);
        vtab->columns.push_back(f);
        vtab->numericText.push_back(numericText);
        schema += "\"" + f->name + "\" " + declaredType(*f, numericText) + ", ";
        int tagIndex = -1;
        if (const TableIndex* index = vtab->table->index()) {
            for (size_t t = 0; t < index->tags().size(); ++t) {
                const auto& tag = index->tags()[t];
                std::string expression = tag.cdx.keyExpression;
                while (!expression.empty() && expression.back() == ' ')
                    expression.pop_back();
                if (tag.cdx.forExpression.empty() && !(tag.cdx.options & CdxTag::kUnique) && tag.key &&
                    strcasecmp(expression.c_str(), f->name.c_str()) == 0) {
                    tagIndex = int(t);
                    break;
                }
            }
        }
        vtab->columnTag.push_back(tagIndex);
    }
    schema += "_RECNO INTEGER HIDDEN)";
    const int rc = sqlite3_declare_vtab(db, schema.c_str());
    if (rc != SQLITE_OK) {
        *error = sqlite3_mprintf("cannot describe %s to SQLite", argv[3]);
        return rc;
    }
    *out = vtab.release();
    return SQLITE_OK;
}

int xDisconnect(sqlite3_vtab* base)
{
    auto* vtab = static_cast<DbfVtab*>(base);
    if (vtab->reads && vtab->table)
        vtab->reads->forget(*vtab->table);
    delete vtab;
    return SQLITE_OK;
}

// The whole number that a value compared with a code held as text stands for, if any.
std::optional<int64_t> wholeNumberOf(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer: return value.asInt();
    case Value::Kind::Double: {
        const double d = value.asDouble();
        if (std::trunc(d) == d && std::fabs(d) < 9e18)
            return int64_t(d);
        return std::nullopt;
    }
    case Value::Kind::Text: return numberInText(value.asString());
    default: return std::nullopt;
    }
}

int xBestIndex(sqlite3_vtab* base, sqlite3_index_info* info)
{
    try {
        choosePlan(*static_cast<DbfVtab*>(base), info);
    } catch (const std::exception& e) {
        return fail(base, e);
    }
    return SQLITE_OK;
}

int xOpen(sqlite3_vtab* base, sqlite3_vtab_cursor** out)
{
    auto* cursor = new DbfCursor(static_cast<DbfVtab*>(base)->table->codePage());
    std::memset(static_cast<sqlite3_vtab_cursor*>(cursor), 0, sizeof(sqlite3_vtab_cursor));
    *out = cursor;
    return SQLITE_OK;
}

int xClose(sqlite3_vtab_cursor* cursor)
{
    delete static_cast<DbfCursor*>(cursor);
    return SQLITE_OK;
}

// Moves to the next row that is not deleted, from the current position on.
void settle(DbfCursor& cursor, Table& table)
{
    cursor.recordHold = table.holdNumber();
    for (;;) {
        if (cursor.ordered) {
            if (cursor.position >= cursor.order.size()) {
                cursor.atEnd = true;
                return;
            }
            cursor.recno = cursor.order.recnoAt(cursor.position);
            cursor.record = table.recordAt(cursor.recno, true, cursor.spare);
            // Tested again: a statement read a few rows at a time may go on after others wrote.
            if (cursor.record && cursor.record[0] != DbfLayout::kDeleted && cursor.filter.accepts(cursor.record))
                return;
            ++cursor.position;
        } else if (cursor.useList) {
            if (cursor.position >= cursor.recnos.size()) {
                cursor.atEnd = true;
                return;
            }
            cursor.recno = cursor.recnos[cursor.position];
            cursor.record = cursor.mapRecords ? table.recordForManyLookups(cursor.recno, cursor.spare)
                                              : table.recordAt(cursor.recno, cursor.denseList, cursor.spare);
            if (cursor.record && cursor.record[0] != DbfLayout::kDeleted && cursor.filter.accepts(cursor.record))
                return;
            ++cursor.position;
        } else {
            cursor.record = cursor.recno > cursor.count ? nullptr : table.recordAt(cursor.recno, true, cursor.spare);
            if (!cursor.record) {
                cursor.atEnd = true;
                return;
            }
            if (cursor.record[0] != DbfLayout::kDeleted && cursor.filter.accepts(cursor.record))
                return;
            ++cursor.recno;
        }
    }
}

// The engine value for an SQL argument compared with a column.
Value argumentFor(const Field& field, sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return Value(int64_t(sqlite3_value_int64(value)));
    case SQLITE_FLOAT: return Value(sqlite3_value_double(value));
    case SQLITE_NULL: return Value::null();
    default: {
        const std::string text(reinterpret_cast<const char*>(sqlite3_value_text(value)), size_t(sqlite3_value_bytes(value)));
        if (field.type == 'D')
            if (auto d = Date::fromIso(text))
                return Value(*d);
        if (field.type == 'T')
            if (auto dt = DateTime::fromIso(text))
                return Value(*dt);
        // Compared with a number column, text that holds a number is that number (SQLite's
        // numeric affinity), so that its key is the number's.
        if (std::strchr("INFBY", field.type)) {
            const size_t start = text.find_first_not_of(' ');
            const size_t end = text.find_last_not_of(' ');
            double number = 0;
            if (start != std::string::npos) {
                auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end + 1, number);
                if (ec == std::errc() && ptr == text.data() + end + 1)
                    return Value(number);
            }
        }
        return Value(text);
    }
    }
}

// The record number that an SQL argument plainly is: a whole number, as an integer or a
// floating-point value; nothing for anything else.
std::optional<int64_t> recordNumberIn(sqlite3_value* argument)
{
    if (sqlite3_value_type(argument) == SQLITE_INTEGER)
        return sqlite3_value_int64(argument);
    if (sqlite3_value_type(argument) == SQLITE_FLOAT) {
        const double d = sqlite3_value_double(argument);
        if (std::trunc(d) == d && std::fabs(d) < 9e18)
            return int64_t(d);
    }
    return std::nullopt;
}

// Lookups of this many keys or fewer are read from the index itself.
constexpr size_t kManyKeys = 64;

// The records of a key in a tag, for equality on its column. A statement that looks up many
// keys (the inner table of a join) reads the tag whole once, after enough lookups to pay for
// it, and its records in place.
void findRecnosOfKey(DbfVtab& vtab, int tagIndex, const std::string& key, DbfCursor& cursor)
{
    const auto& tag = vtab.table->index()->tags()[size_t(tagIndex)];
    auto& lookups = vtab.lookups[tagIndex];
    const size_t enough = std::max<size_t>(kManyKeys, vtab.table->recordCount() / 32);
    if (!lookups.snapshot && ++lookups.count > enough)
        lookups.snapshot = std::make_unique<TagSnapshot>(vtab.table->index()->file(), tag.cdx);
    cursor.mapRecords = lookups.snapshot != nullptr;
    if (lookups.snapshot) {
        const auto found = lookups.snapshot->recnosOf(key);
        cursor.recnos.insert(cursor.recnos.end(), found.begin(), found.end());
    } else {
        const auto found = vtab.table->index()->file().recnosWithPrefix(tag.cdx, key);
        cursor.recnos.insert(cursor.recnos.end(), found.begin(), found.end());
    }
}

// Puts record numbers in ascending order, each once: a long list through a mark per record of
// the table, which costs less than sorting it.
void putInRecordOrder(std::vector<uint32_t>& recnos, uint32_t recordCount)
{
    if (recnos.size() < 4096 || recordCount == 0) {
        std::sort(recnos.begin(), recnos.end());
        recnos.erase(std::unique(recnos.begin(), recnos.end()), recnos.end());
        return;
    }
    std::vector<bool> listed(size_t(recordCount) + 1);
    std::vector<uint32_t> beyond;  // numbers past the count read at the start (none, normally)
    for (const uint32_t recno : recnos)
        if (recno <= recordCount)
            listed[recno] = true;
        else
            beyond.push_back(recno);
    recnos.clear();
    for (uint32_t recno = 1; recno <= recordCount; ++recno)
        if (listed[recno])
            recnos.push_back(recno);
    std::sort(beyond.begin(), beyond.end());
    beyond.erase(std::unique(beyond.begin(), beyond.end()), beyond.end());
    recnos.insert(recnos.end(), beyond.begin(), beyond.end());
}

// Adds the records whose key in the tag equals an SQL value compared with its column.
void addRecnosOfValue(DbfVtab& vtab, int tagIndex, size_t column, sqlite3_value* argument, DbfCursor& cursor)
{
    const auto& tag = vtab.table->index()->tags()[size_t(tagIndex)];
    const Value wanted = argumentFor(*vtab.columns[column], argument);
    const auto number = vtab.numericText[column] ? wholeNumberOf(wanted) : std::nullopt;
    if (number) {
        // A code held as text may be stored left- or right-aligned or with leading zeros:
        // every key that reads as the number, in record order as a scan meets them.
        const size_t from = cursor.recnos.size();
        vtab.table->index()->file().visitEntries(tag.cdx, [&](const std::string& key, uint32_t recno) {
            if (numberInText(key) == number)
                cursor.recnos.push_back(recno);
        });
        std::sort(cursor.recnos.begin() + std::ptrdiff_t(from), cursor.recnos.end());
    } else if (!wanted.isNull()) {
        std::string key = vtab.table->keyFor(tag, wanted);
        // Equality: the whole key, text padded as the column stores it.
        if (key.size() < tag.cdx.keyLength && tag.cdx.trail == ' ')
            key.append(tag.cdx.keyLength - key.size(), ' ');
        if (key.size() == tag.cdx.keyLength)
            findRecnosOfKey(vtab, tagIndex, key, cursor);
    }
}

// Sets up the tests that the plan's scan makes on each record, from the conditions that
// xBestIndex wrote and their arguments; false when no row can match (a NULL pattern).
bool setScanConditions(DbfCursor& cursor, const DbfVtab& vtab, const char* conditions, sqlite3_value** argv)
{
    cursor.filter.clear();
    for (const char* at = conditions; at && *at && *at != '|';) {
        const char kind = *at++;
        char* end = nullptr;
        const size_t column = std::strtoul(at, &end, 10);
        at = *end == ',' ? end + 1 : end;
        const Field& field = *vtab.columns[column];
        sqlite3_value* argument = *argv++;
        if (kind == 'L' || kind == 'K') {
            if (sqlite3_value_type(argument) == SQLITE_NULL)
                return false;
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argument));
            cursor.filter.requireUpperLike(field, std::string_view(text, size_t(sqlite3_value_bytes(argument))),
                                           kind == 'K' ? kLikeEscape : 0);
        } else if (vtab.numericText[column]) {
            if (const auto number = wholeNumberOf(argumentFor(field, argument)))
                cursor.filter.requireNumber(field, *number);
        } else if (sqlite3_value_type(argument) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argument));
            cursor.filter.requireText(field, std::string(text, size_t(sqlite3_value_bytes(argument))));
        }
    }
    return true;
}

void advance(DbfCursor& cursor, Table& table)
{
    if (cursor.useList || cursor.ordered)
        ++cursor.position;
    else
        ++cursor.recno;
    settle(cursor, table);
}

// Reads every row the plan gives, from the settled first one on, into the cursor's order (the
// terms as sortedOrderTerms wrote them), and settles on the first row of that order.
void readInOrder(DbfCursor& cursor, DbfVtab& vtab, const char* terms)
{
    std::vector<ScanOrderTerm> order;
    for (const char* at = terms; *at;) {
        const bool descending = *at++ == 'd';
        char* end = nullptr;
        const size_t column = std::strtoul(at, &end, 10);
        at = *end == ',' ? end + 1 : end;
        order.push_back({column < vtab.columns.size() ? vtab.columns[column] : nullptr, descending});
    }
    cursor.order = ScanOrder(std::move(order));
    Table& table = *vtab.table;
    for (; !cursor.atEnd; advance(cursor, table))
        cursor.order.add(cursor.recno, cursor.record, table.codePage());
    cursor.useList = false;
    cursor.ordered = true;
    cursor.position = 0;
    cursor.atEnd = false;
    settle(cursor, table);
}

int xFilter(sqlite3_vtab_cursor* base, int idxNum, const char* idxStr, int argc, sqlite3_value** argv)
{
    auto& cursor = *static_cast<DbfCursor*>(base);
    auto& vtab = *vtabOf(base);
    try {
        ensureHeld(vtab);  // a new statement: the index may have changed since the last
        vtab.table->forgetRecordsReadAhead();
        cursor.count = vtab.table->recordCount();
        cursor.atEnd = false;
        cursor.ordered = false;
        cursor.useList = idxNum != 0 && argc >= 1;
        cursor.mapRecords = false;
        if (!setScanConditions(cursor, vtab, idxStr, argv + (cursor.useList ? 1 : 0))) {
            cursor.atEnd = true;
            return SQLITE_OK;
        }
        if (cursor.useList && idxNum == kRecordNumberPlan) {
            cursor.recnos.clear();
            cursor.position = 0;
            cursor.denseList = false;
            if (sqlite3_value_type(argv[0]) != SQLITE_NULL) {  // NULL equals nothing
                const auto number = recordNumberIn(argv[0]);
                if (!number)
                    cursor.useList = false;  // not plainly a number: SQLite compares on a scan
                else if (*number >= 1 && *number <= cursor.count)
                    cursor.recnos.push_back(uint32_t(*number));
            }
            cursor.recno = 1;
        } else if (cursor.useList) {
            const int tagIndex = (idxNum & ~kAllKeysAtOnce) - 1;
            size_t column = 0;
            for (size_t c = 0; c < vtab.columns.size(); ++c)
                if (vtab.columnTag[c] == tagIndex)
                    column = c;
            cursor.recnos.clear();
            cursor.position = 0;
            if (idxNum & kAllKeysAtOnce) {
                // Every value of an IN list, their records merged into record order. A long list
                // reads the tag whole at once, as many lookups in one statement do.
                // (Each value is read as the walk meets it: SQLite reuses the value it hands.)
                const auto eachValue = [&](const std::function<void(sqlite3_value*)>& use) {
                    sqlite3_value* value = nullptr;
                    for (int rc = sqlite3_vtab_in_first(argv[0], &value); rc == SQLITE_OK && value;
                         rc = sqlite3_vtab_in_next(argv[0], &value))
                        use(value);
                };
                size_t count = 0;
                eachValue([&](sqlite3_value*) { ++count; });
                auto& lookups = vtab.lookups[tagIndex];
                if (count > std::max<size_t>(kManyKeys, vtab.table->recordCount() / 32) && !lookups.snapshot)
                    lookups.snapshot = std::make_unique<TagSnapshot>(vtab.table->index()->file(),
                                                                     vtab.table->index()->tags()[size_t(tagIndex)].cdx);
                eachValue([&](sqlite3_value* value) { addRecnosOfValue(vtab, tagIndex, column, value, cursor); });
                putInRecordOrder(cursor.recnos, cursor.count);
            } else {
                addRecnosOfValue(vtab, tagIndex, column, argv[0], cursor);
            }
            // Equal keys come in record order, so the list ascends; when it covers much of its
            // stretch of the file, reading ahead beats one read per record.
            const auto& r = cursor.recnos;
            cursor.denseList = r.size() > 64 && std::is_sorted(r.begin(), r.end()) && r.size() * 16 > size_t(r.back() - r.front() + 1);
        } else {
            cursor.recno = 1;
        }
        settle(cursor, *vtab.table);
        if (const char* terms = idxStr ? std::strchr(idxStr, '|') : nullptr)
            readInOrder(cursor, vtab, terms + 1);
    } catch (const std::exception& e) {
        return fail(base->pVtab, e);
    }
    return SQLITE_OK;
}

int xNext(sqlite3_vtab_cursor* base)
{
    auto& cursor = *static_cast<DbfCursor*>(base);
    auto& vtab = *vtabOf(base);
    try {
        // A scan going on after its statement let go of the table also reads the records
        // appended meanwhile.
        if (ensureHeld(vtab) && !cursor.useList && !cursor.ordered)
            cursor.count = vtab.table->recordCount();
        advance(cursor, *vtab.table);
    } catch (const std::exception& e) {
        return fail(base->pVtab, e);
    }
    return SQLITE_OK;
}

int xEof(sqlite3_vtab_cursor* base) { return static_cast<DbfCursor*>(base)->atEnd ? 1 : 0; }

int xColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    auto& cursor = *static_cast<DbfCursor*>(base);
    auto& vtab = *vtabOf(base);
    if (size_t(column) >= vtab.columns.size()) {
        sqlite3_result_int64(context, cursor.recno);
        return SQLITE_OK;
    }
    try {
        if (cursor.recordHold != vtab.table->holdNumber() || !vtab.table->heldForStatement()) {
            // The row of a statement that let go of its tables since it was read.
            ensureHeld(vtab);
            cursor.record = vtab.table->recordAt(cursor.recno, true, cursor.spare);
            cursor.recordHold = vtab.table->holdNumber();
            if (!cursor.record) {
                sqlite3_result_null(context);
                return SQLITE_OK;
            }
        }
        const Field& field = *vtab.columns[size_t(column)];
        if (isPlainTextColumn(field) && vtab.numericText[size_t(column)]) {
            // A code held as text: its number straight from the bytes.
            const auto* raw = reinterpret_cast<const char*>(cursor.record + field.offset);
            if (const auto number = numberInText(std::string_view(raw, field.length))) {
                sqlite3_result_int64(context, *number);
                return SQLITE_OK;
            }
        } else if (isPlainTextColumn(field)) {
            // The common case, without the detour through a Value.
            std::string converted;
            const std::string_view text = plainColumnText(field, cursor.record, vtab.table->codePage(), converted);
            if (text.data() != converted.data() && text.size() < 256 && std::memchr(text.data(), 0, text.size()) == nullptr) {
                // Handed over with its terminator, so that SQLite need not grow its copy to add
                // one when a function reads it.
                char terminated[256];
                std::memcpy(terminated, text.data(), text.size());
                terminated[text.size()] = '\0';
                sqlite3_result_text(context, terminated, -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_result_text(context, text.data(), int(text.size()), SQLITE_TRANSIENT);
            }
            return SQLITE_OK;
        }
        const Value v = vtab.table->valueIn(field, cursor.record);
        switch (v.kind()) {
        case Value::Kind::Null: sqlite3_result_null(context); break;
        case Value::Kind::Integer: sqlite3_result_int64(context, v.asInt()); break;
        case Value::Kind::Double: case Value::Kind::Currency: sqlite3_result_double(context, v.asDouble()); break;
        case Value::Kind::Logical: sqlite3_result_int(context, v.asBool() ? 1 : 0); break;
        default: {
            const std::string text = v.asString();
            if (vtab.numericText[size_t(column)]) {
                if (const auto number = numberInText(text)) {
                    sqlite3_result_int64(context, *number);
                    break;
                }
            }
            sqlite3_result_text(context, text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
    return SQLITE_OK;
}

int xRowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid)
{
    *rowid = static_cast<DbfCursor*>(base)->recno;
    return SQLITE_OK;
}

// upper_like(column, pattern) and upper_like_escaped(column, pattern) reach xBestIndex as
// conditions on the column.
int xFindFunction(sqlite3_vtab*, int argumentCount, const char* name,
                  void (**function)(sqlite3_context*, int, sqlite3_value**), void** userData)
{
    if (argumentCount != 2)
        return 0;
    *userData = nullptr;
    if (sqlite3_stricmp(name, kUpperLikeFunction) == 0) {
        *function = upperLikeFunction();
        return SQLITE_INDEX_CONSTRAINT_FUNCTION;
    }
    if (sqlite3_stricmp(name, kUpperLikeEscapedFunction) == 0) {
        *function = upperLikeEscapedFunction();
        return kEscapedUpperLike;
    }
    return 0;
}

const sqlite3_module kModule = {
    /* iVersion */ 0,
    /* xCreate */ xConnect,
    /* xConnect */ xConnect,
    xBestIndex,
    /* xDisconnect */ xDisconnect,
    /* xDestroy */ xDisconnect,
    xOpen,
    xClose,
    xFilter,
    xNext,
    xEof,
    xColumn,
    xRowid,
    /* xUpdate */ nullptr,
    /* xBegin */ nullptr,
    /* xSync */ nullptr,
    /* xCommit */ nullptr,
    /* xRollback */ nullptr,
    xFindFunction,
    nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

void registerTableModule(sqlite3* db, StatementReads& reads) { sqlite3_create_module(db, "dbf", &kModule, &reads); }

}  // namespace brevant::engine
