#include "engine/SqlTableModule.h"

#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace brevant::engine {

namespace {

struct DbfVtab : sqlite3_vtab {
    std::unique_ptr<Table> table;
    StatementReads* reads = nullptr;
    std::vector<const Field*> columns;
    std::vector<bool> numericText;
    std::vector<int> columnTag;            // a tag keyed by exactly this column, or -1
    std::map<int, double> tagSelectivity;  // rows one key of a tag selects, by tag
};

struct DbfCursor : sqlite3_vtab_cursor {
    bool useList = false;
    bool denseList = false;  // the listed records lie close together: read ahead
    std::vector<uint32_t> recnos;
    size_t position = 0;
    uint32_t recno = 0;
    uint32_t count = 0;
    bool atEnd = true;
    std::vector<uint8_t> record;
};

DbfVtab* vtabOf(sqlite3_vtab_cursor* cursor) { return static_cast<DbfVtab*>(cursor->pVtab); }

int fail(sqlite3_vtab* vtab, const std::exception& e)
{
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

// The number that a code held as text stands for ("1", "  1", "01"; keys come padded with
// blanks), or nothing when the text is not a whole number.
std::optional<int64_t> numberInText(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    int64_t number = 0;
    auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + text.size(), number);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return number;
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

int xBestIndex(sqlite3_vtab* base, sqlite3_index_info* info)
{
    auto& vtab = *static_cast<DbfVtab*>(base);
    try {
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
        info->estimatedRows = sqlite3_int64(bestRows);
        info->estimatedCost = bestCost;
        if (best >= 0) {
            info->aConstraintUsage[best].argvIndex = 1;
            info->aConstraintUsage[best].omit = 0;  // SQLite checks the condition again
            info->idxNum = vtab.columnTag[size_t(info->aConstraint[best].iColumn)] + 1;
        } else {
            info->idxNum = 0;
        }
    } catch (const std::exception& e) {
        return fail(base, e);
    }
    return SQLITE_OK;
}

int xOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out)
{
    auto* cursor = new DbfCursor();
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
    for (;;) {
        if (cursor.useList) {
            if (cursor.position >= cursor.recnos.size()) {
                cursor.atEnd = true;
                return;
            }
            cursor.recno = cursor.recnos[cursor.position];
            if (table.readRecordAt(cursor.recno, cursor.record, cursor.denseList) && cursor.record[0] != DbfLayout::kDeleted)
                return;
            ++cursor.position;
        } else {
            if (cursor.recno > cursor.count || !table.readRecordAt(cursor.recno, cursor.record, true)) {
                cursor.atEnd = true;
                return;
            }
            if (cursor.record[0] != DbfLayout::kDeleted)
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

int xFilter(sqlite3_vtab_cursor* base, int idxNum, const char*, int argc, sqlite3_value** argv)
{
    auto& cursor = *static_cast<DbfCursor*>(base);
    auto& vtab = *vtabOf(base);
    try {
        if (!vtab.table->heldForStatement() && vtab.reads) {
            vtab.table->holdForStatement();
            vtab.reads->enrol(*vtab.table);
        }
        vtab.table->forgetRecordsReadAhead();
        cursor.count = vtab.table->recordCount();
        cursor.atEnd = false;
        cursor.useList = idxNum > 0 && argc == 1;
        if (cursor.useList) {
            const auto& tag = vtab.table->index()->tags()[size_t(idxNum - 1)];
            size_t column = 0;
            for (size_t c = 0; c < vtab.columns.size(); ++c)
                if (vtab.columnTag[c] == idxNum - 1)
                    column = c;
            const Value wanted = argumentFor(*vtab.columns[column], argv[0]);
            cursor.recnos.clear();
            cursor.position = 0;
            const auto number = vtab.numericText[column] ? wholeNumberOf(wanted) : std::nullopt;
            if (number) {
                // A code held as text may be stored left- or right-aligned or with leading zeros:
                // every key that reads as the number, in record order as a scan meets them.
                for (const auto& entry : vtab.table->index()->file().entriesWithPrefix(tag.cdx, std::string()))
                    if (numberInText(entry.key) == number)
                        cursor.recnos.push_back(entry.recno);
                std::sort(cursor.recnos.begin(), cursor.recnos.end());
            } else if (!wanted.isNull()) {
                std::string key = vtab.table->keyFor(tag, wanted);
                // Equality: the whole key, text padded as the column stores it.
                if (key.size() < tag.cdx.keyLength && tag.cdx.trail == ' ')
                    key.append(tag.cdx.keyLength - key.size(), ' ');
                if (key.size() == tag.cdx.keyLength)
                    cursor.recnos = vtab.table->recnosWithKey(tag.cdx.name, key);
            }
            // Equal keys come in record order, so the list ascends; when it covers much of its
            // stretch of the file, reading ahead beats one read per record.
            const auto& r = cursor.recnos;
            cursor.denseList = r.size() > 64 && std::is_sorted(r.begin(), r.end()) && r.size() * 16 > size_t(r.back() - r.front() + 1);
        } else {
            cursor.recno = 1;
        }
        settle(cursor, *vtab.table);
    } catch (const std::exception& e) {
        return fail(base->pVtab, e);
    }
    return SQLITE_OK;
}

int xNext(sqlite3_vtab_cursor* base)
{
    auto& cursor = *static_cast<DbfCursor*>(base);
    try {
        if (cursor.useList)
            ++cursor.position;
        else
            ++cursor.recno;
        settle(cursor, *vtabOf(base)->table);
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
        const Field& field = *vtab.columns[size_t(column)];
        if (field.type == 'C' && !vtab.numericText[size_t(column)] && !field.isNullable() && !field.isBinary()) {
            // The common case, without the detour through a Value: trimmed text, converted only
            // when it is not plain ASCII.
            const char* raw = reinterpret_cast<const char*>(cursor.record.data() + field.offset);
            size_t length = field.length;
            while (length > 0 && (raw[length - 1] == ' ' || raw[length - 1] == '\0'))
                --length;
            bool ascii = true;
            for (size_t i = 0; i < length && ascii; ++i)
                ascii = static_cast<unsigned char>(raw[i]) < 0x80;
            if (ascii && length < 256 && std::memchr(raw, 0, length) == nullptr) {
                // Handed over with its terminator, so that SQLite need not grow its copy to add
                // one when a function reads it.
                char terminated[256];
                std::memcpy(terminated, raw, length);
                terminated[length] = '\0';
                sqlite3_result_text(context, terminated, -1, SQLITE_TRANSIENT);
            } else if (ascii) {
                sqlite3_result_text(context, raw, int(length), SQLITE_TRANSIENT);
            } else {
                const std::string text = vtab.table->codePage().toUtf8(std::string_view(raw, length));
                sqlite3_result_text(context, text.data(), int(text.size()), SQLITE_TRANSIENT);
            }
            return SQLITE_OK;
        }
        const Value v = vtab.table->valueIn(field, cursor.record.data());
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
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// Appends the code point as UTF-8.
void putUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

uint32_t upperCodePoint(uint32_t cp)
{
    if (cp >= 'a' && cp <= 'z')
        return cp - 32;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
        return cp - 32;
    if (cp == 0xFF)
        return 0x178;
    if (((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) && (cp & 1))
        return cp - 1;
    if (((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) && !(cp & 1))
        return cp - 1;
    if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2)
        return cp - 32;
    if (cp >= 0x430 && cp <= 0x44F)
        return cp - 32;
    if (cp >= 0x450 && cp <= 0x45F)
        return cp - 80;
    return cp;
}

// UPPER() for all of Latin, Greek and Cyrillic, not only ASCII: searches ignore the case of
// accented names too.
void upperFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = sqlite3_value_text(argv[0]);
    const int length = sqlite3_value_bytes(argv[0]);
    bool ascii = true;
    for (int i = 0; i < length && ascii; ++i)
        ascii = text[i] < 0x80;
    if (ascii) {
        char buffer[256];
        std::string heap;
        char* out = buffer;
        if (size_t(length) > sizeof buffer) {
            heap.resize(size_t(length));
            out = heap.data();
        }
        for (int i = 0; i < length; ++i)
            out[i] = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 32) : char(text[i]);
        if (size_t(length) < sizeof buffer && std::memchr(out, 0, size_t(length)) == nullptr) {
            out[length] = '\0';
            sqlite3_result_text(context, out, -1, SQLITE_TRANSIENT);
        } else {
            sqlite3_result_text(context, out, length, SQLITE_TRANSIENT);
        }
        return;
    }
    std::string out;
    out.reserve(size_t(length));
    for (int i = 0; i < length;) {
        const uint8_t c = text[i];
        uint32_t cp = c;
        int n = 1;
        if (c >= 0xC0 && c < 0xE0 && i + 1 < length) {
            cp = uint32_t((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
            n = 2;
        } else if (c >= 0xE0 && c < 0xF0 && i + 2 < length) {
            cp = uint32_t((c & 0x0F) << 12) | uint32_t((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            n = 3;
        } else if (c >= 0xF0 && i + 3 < length) {
            cp = uint32_t((c & 0x07) << 18) | uint32_t((text[i + 1] & 0x3F) << 12) | uint32_t((text[i + 2] & 0x3F) << 6) |
                 (text[i + 3] & 0x3F);
            n = 4;
        }
        if (n == 1 && c >= 0x80)
            out += char(c);  // not UTF-8: kept as it is
        else
            putUtf8(out, upperCodePoint(cp));
        i += n;
    }
    sqlite3_result_text(context, out.data(), int(out.size()), SQLITE_TRANSIENT);
}

}  // namespace

void StatementReads::enrol(Table& table) { tables_.push_back(&table); }

void StatementReads::forget(Table& table)
{
    table.releaseStatementHold();
    tables_.erase(std::remove(tables_.begin(), tables_.end(), &table), tables_.end());
}

void StatementReads::endStatement()
{
    for (Table* table : tables_)
        table->releaseStatementHold();
    tables_.clear();
}

void registerTableModule(sqlite3* db, StatementReads& reads) { sqlite3_create_module(db, "dbf", &kModule, &reads); }

void registerSqlFunctions(sqlite3* db)
{
    sqlite3_create_function(db, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, upperFunction, nullptr, nullptr);
}

}  // namespace brevant::engine
