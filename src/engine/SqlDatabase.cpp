#include "engine/SqlDatabase.h"

#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "engine/SqlRowStream.h"
#include "engine/SqlTableModule.h"
#include "engine/UpperLike.h"

#include <sqlite3.h>

namespace brevant::engine {

namespace {

constexpr size_t kStatementCache = 64;

std::string sqlQuote(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

}  // namespace

SqlParameters& SqlParameters::set(const std::string& name, const Value& value)
{
    values_[name.empty() || name[0] != ':' ? ":" + name : name] = value;
    return *this;
}

int SqlResult::columnIndex(const std::string& name) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (equalsIgnoringCase(columns[i], name))
            return int(i);
    return -1;
}

bool SqlDatabase::isNumericTextColumn(const std::string& column) { return equalsIgnoringCase(column, "COYCODE"); }

SqlDatabase::SqlDatabase(const std::filesystem::path& folder) : folder_(folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw EngineError(EngineError::Kind::NotFound, folder, "the data folder does not exist");
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        throw EngineError(EngineError::Kind::Io, folder, "cannot start SQLite");
    registerTableModule(db_, reads_);
    registerSqlFunctions(db_);
}

SqlDatabase::~SqlDatabase()
{
    // A list still reading through the database reads no more.
    for (SqlRowStream* stream : std::set<SqlRowStream*>(streams_))
        stream->detach();
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

sqlite3_stmt* SqlDatabase::prepare(const std::string& sql)
{
    const auto cached = statements_.find(sql);
    if (cached != statements_.end()) {
        sqlite3_reset(cached->second);
        sqlite3_clear_bindings(cached->second);
        return cached->second;
    }
    sqlite3_stmt* statement = prepareUncached(sql);
    if (statements_.size() >= kStatementCache) {
        sqlite3_finalize(statements_.begin()->second);
        statements_.erase(statements_.begin());
    }
    statements_[sql] = statement;
    return statement;
}

sqlite3_stmt* SqlDatabase::prepareUncached(const std::string& sql)
{
    // A table the statement names becomes known the first time it is used.
    const std::string prepared = withUpperLikeCalls(sql);
    for (int attempt = 0; attempt < 64; ++attempt) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, prepared.c_str(), int(prepared.size()), &statement, nullptr) == SQLITE_OK)
            return statement;
        const std::string message = sqlite3_errmsg(db_);
        const std::string prefix = "no such table: ";
        if (message.rfind(prefix, 0) != 0) {
            if (std::optional<EngineError> engineError = reads_.takeError())
                throw *engineError;
            throw EngineError(EngineError::Kind::InvalidUse, folder_, "SQL error: " + message + " in: " + sql);
        }
        std::string name = message.substr(prefix.size());
        if (name.rfind("main.", 0) == 0)
            name = name.substr(5);
        const auto file = findFileIgnoringCase(folder_, withTableExtension(name));
        if (!file || name.find('"') != std::string::npos)
            throw EngineError(EngineError::Kind::NotFound, folder_ / withTableExtension(name), "table not found");
        const std::string create = "CREATE VIRTUAL TABLE \"" + name + "\" USING dbf(" + sqlQuote(file->string()) + ")";
        char* error = nullptr;
        if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string why = error ? error : "unknown error";
            sqlite3_free(error);
            if (std::optional<EngineError> engineError = reads_.takeError())
                throw *engineError;
            throw EngineError(EngineError::Kind::InvalidUse, *file, why);
        }
    }
    throw EngineError(EngineError::Kind::InvalidUse, folder_, "too many tables in: " + sql);
}

void SqlDatabase::bind(sqlite3_stmt* statement, const std::string& sql, const SqlParameters& parameters) const
{
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        const auto it = name ? parameters.values().find(name) : parameters.values().end();
        if (it == parameters.values().end())
            throw EngineError(EngineError::Kind::InvalidUse, folder_,
                              std::string("the parameter ") + (name ? name : "?") + " has no value in: " + sql);
        const Value& v = it->second;
        switch (v.kind()) {
        case Value::Kind::Null: sqlite3_bind_null(statement, i); break;
        case Value::Kind::Integer: sqlite3_bind_int64(statement, i, v.asInt()); break;
        case Value::Kind::Double: case Value::Kind::Currency: sqlite3_bind_double(statement, i, v.asDouble()); break;
        case Value::Kind::Logical: sqlite3_bind_int(statement, i, v.asBool() ? 1 : 0); break;
        default: {
            const std::string text = v.asString();
            sqlite3_bind_text(statement, i, text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
}

std::vector<std::string> SqlDatabase::columnsOf(sqlite3_stmt* statement)
{
    std::vector<std::string> columns;
    for (int c = 0; c < sqlite3_column_count(statement); ++c)
        columns.emplace_back(sqlite3_column_name(statement, c));
    return columns;
}

bool SqlDatabase::step(sqlite3_stmt* statement, std::vector<std::vector<Value>>& rows)
{
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW) {
        const std::string message = sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        if (std::optional<EngineError> engineError = reads_.takeError())
            throw *engineError;
        throw EngineError(EngineError::Kind::InvalidUse, folder_, "SQL error: " + message);
    }
    const int columns = sqlite3_column_count(statement);
    std::vector<Value> row;
    row.reserve(size_t(columns));
    for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER: row.emplace_back(int64_t(sqlite3_column_int64(statement, c))); break;
        case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(statement, c)); break;
        case SQLITE_NULL: row.emplace_back(); break;
        default:
            row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                         size_t(sqlite3_column_bytes(statement, c))));
        }
    }
    rows.push_back(std::move(row));
    return true;
}

SqlResult SqlDatabase::query(const std::string& sql, const SqlParameters& parameters)
{
    sqlite3_stmt* statement = prepare(sql);
    bind(statement, sql, parameters);
    // Whatever happens, the tables the statement read let go of what they keep for it.
    struct EndOfStatement {
        StatementReads& reads;
        ~EndOfStatement() { reads.endStatement(); }
    } endOfStatement{reads_};
    SqlResult result;
    result.columns = columnsOf(statement);
    while (step(statement, result.rows)) {
    }
    sqlite3_reset(statement);
    return result;
}

}  // namespace brevant::engine
