#include "DataCommands.h"

#include "JsonText.h"
#include "data/DemoFolder.h"
#include "engine/EngineError.h"
#include "engine/FieldCodec.h"
#include "engine/FolderFiles.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "engine/TableRepair.h"
#include "engine/TableVerifier.h"
#include "export/CsvExport.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <ostream>

namespace brevant::tools {

namespace fs = std::filesystem;
using engine::EngineError;
using engine::Table;

namespace {

// A table named by its path, with ".dbf" optional and the name in any letter case.
fs::path tablePath(const std::string& argument)
{
    const fs::path given(argument);
    std::error_code ec;
    if (fs::is_regular_file(given, ec))
        return given;
    const fs::path folder = given.has_parent_path() ? given.parent_path() : fs::path(".");
    if (auto found = engine::findFileIgnoringCase(folder, engine::withTableExtension(given.filename().string())))
        return *found;
    throw EngineError(EngineError::Kind::NotFound, given, "table not found");
}

uint32_t recordNumber(const std::string& text)
{
    uint32_t recno = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), recno);
    if (ec != std::errc() || ptr != text.data() + text.size() || recno == 0)
        throw UsageError{"\"" + text + "\" is not a record number"};
    return recno;
}

void requireCount(const Arguments& args, size_t min, size_t max, const char* command)
{
    if (args.size() < min || args.size() > max)
        throw UsageError{std::string("wrong number of arguments for ") + command};
}

// Applies NAME=VALUE arguments to the pending edit or insert of `table`.
void assign(Table& table, const Arguments& assignments)
{
    for (const auto& a : assignments) {
        const size_t eq = a.find('=');
        if (eq == std::string::npos || eq == 0)
            throw UsageError{"\"" + a + "\" is not NAME=VALUE"};
        const auto& field = table.field(a.substr(0, eq));
        table.setValue(field, engine::FieldCodec::parseText(field, a.substr(eq + 1)));
    }
}


}  // namespace

namespace {

// A statement's result as CSV, its column names for titles; no byte order mark, since the
// output is read as a stream.
void writeCsv(const engine::SqlResult& result, std::ostream& out)
{
    std::vector<exports::ExportColumn> columns;
    for (const auto& name : result.columns)
        columns.push_back({name});
    exports::writeCsv(
        out, columns, [&](const auto& row) { for (const auto& values : result.rows) row(values); }, exports::CsvReader::Program);
}

void writeRecordLine(Table& table, std::ostream& out)
{
    out << "{\"recno\":" << table.recno() << ",\"deleted\":" << (table.isDeleted() ? "true" : "false") << ",\"values\":[";
    const auto columns = table.columns();
    for (size_t i = 0; i < columns.size(); ++i)
        out << (i ? "," : "") << jsonValue(table.value(*columns[i]));
    out << "]}\n";
}

}  // namespace

int dumpCommand(const Arguments& args, std::ostream& out, std::ostream&)
{
    std::string tag;
    Arguments rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--tag") {
            if (i + 1 >= args.size())
                throw UsageError{"--tag needs a tag name"};
            tag = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    requireCount(rest, 1, 1, "dump");
    auto table = Table::openFile(tablePath(rest[0]), Table::Options{Table::Access::ReadOnly, true});
    if (!tag.empty())
        table->setOrder(tag);
    const auto& header = table->header();
    out << "{\"version\":" << int(header.version()) << ",\"codepage_mark\":" << int(header.codePageMark())
        << ",\"record_count\":" << table->recordCount() << ",\"fields\":[";
    const auto columns = table->columns();
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto* f = columns[i];
        out << (i ? "," : "") << "{\"name\":" << jsonString(f->name) << ",\"type\":" << jsonString(std::string(1, f->type))
            << ",\"length\":" << f->length << ",\"decimals\":" << int(f->decimals) << "}";
    }
    out << "]";
    if (table->index()) {
        out << ",\"tags\":[";
        const auto& tags = table->index()->tags();
        for (size_t i = 0; i < tags.size(); ++i)
            out << (i ? "," : "") << "{\"tag\":" << jsonString(tags[i].cdx.name) << ",\"key\":" << jsonString(tags[i].cdx.keyExpression)
                << ",\"for\":" << jsonString(tags[i].cdx.forExpression) << ",\"descending\":" << (tags[i].cdx.descending ? "true" : "false")
                << "}";
        out << "]";
    }
    out << "}\n";
    for (bool more = table->first(); more; more = table->next())
        writeRecordLine(*table, out);
    return 0;
}

int seekCommand(const Arguments& args, std::ostream& out, std::ostream&)
{
    requireCount(args, 3, 3, "seek");
    auto table = Table::openFile(tablePath(args[0]), Table::Options{Table::Access::ReadOnly, false});
    table->setOrder(args[1]);
    // The value is read as the tag's key column reads it: a number for numeric keys, a date for dates.
    const auto* tag = table->index()->findTag(args[1]);
    engine::Value value(args[2]);
    if (tag->key && tag->key->type() != engine::ExprValue::Type::Character) {
        engine::Field probe;
        probe.name = tag->cdx.name;
        probe.type = tag->key->type() == engine::ExprValue::Type::Date       ? 'D'
                     : tag->key->type() == engine::ExprValue::Type::DateTime ? 'T'
                     : tag->key->type() == engine::ExprValue::Type::Logical  ? 'L'
                                                                              : 'N';
        value = engine::FieldCodec::parseText(probe, args[2]);
    }
    const auto recnos = table->recnosWithKey(args[1], table->keyFor(value));
    table->setShowDeleted(true);
    for (uint32_t recno : recnos)
        if (table->go(recno))
            writeRecordLine(*table, out);
    return recnos.empty() ? 1 : 0;
}

int queryCommand(const Arguments& args, std::ostream& out, std::ostream&)
{
    if (args.size() < 2)
        throw UsageError{"query needs a folder and a statement"};
    engine::SqlParameters parameters;
    bool csv = false;
    for (size_t i = 2; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--csv") {
            csv = true;
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageError{option + " needs NAME=VALUE"};
        const std::string& assignment = args[++i];
        const size_t eq = assignment.find('=');
        if (eq == std::string::npos || eq == 0)
            throw UsageError{"\"" + assignment + "\" is not NAME=VALUE"};
        const std::string name = assignment.substr(0, eq);
        const std::string text = assignment.substr(eq + 1);
        engine::Field probe;
        probe.name = name;
        if (option == "--int")
            probe.type = 'I';
        else if (option == "--float")
            probe.type = 'B';
        else if (option == "--date")
            probe.type = 'D';
        else if (option == "--text")
            probe.type = 'C';
        else
            throw UsageError{"unknown option \"" + option + "\""};
        try {
            parameters.set(name, probe.type == 'C' ? engine::Value(text) : engine::FieldCodec::parseText(probe, text));
        } catch (const EngineError& e) {
            throw UsageError{"parameter " + name + ": \"" + text + "\" is not a valid " + option.substr(2)};
        }
    }
    engine::SqlDatabase database(args[0]);
    const auto result = database.query(args[1], parameters);
    if (csv) {
        writeCsv(result, out);
        return 0;
    }
    out << "[";
    for (size_t c = 0; c < result.columns.size(); ++c)
        out << (c ? "," : "") << jsonString(result.columns[c]);
    out << "]\n";
    for (const auto& row : result.rows) {
        out << "[";
        for (size_t c = 0; c < row.size(); ++c)
            out << (c ? "," : "") << jsonValue(row[c]);
        out << "]\n";
    }
    return 0;
}

int demoCommand(const Arguments& args, std::ostream&, std::ostream&)
{
    requireCount(args, 1, 1, "demo");
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    data::createDemoFolder(args[0], engine::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
    return 0;
}

int reindexCommand(const Arguments& args, std::ostream&, std::ostream&)
{
    requireCount(args, 1, 1, "reindex");
    auto table = Table::openFile(tablePath(args[0]), Table::Options{Table::Access::Exclusive, true});
    table->reindex();
    return 0;
}

int indexCommand(const Arguments& args, std::ostream&, std::ostream&)
{
    requireCount(args, 3, 5, "index");
    engine::TagDefinition tag{args[1], args[2], "", false, 0};
    for (size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "--descending")
            tag.descending = true;
        else if (args[i].rfind("--for=", 0) == 0)
            tag.forExpression = args[i].substr(6);
        else
            throw UsageError{"unknown option \"" + args[i] + "\""};
    }
    auto table = Table::openFile(tablePath(args[0]), Table::Options{Table::Access::Exclusive, true});
    table->addTag(tag);
    return 0;
}

int insertCommand(const Arguments& args, std::ostream& out, std::ostream&)
{
    requireCount(args, 1, 100000, "insert");
    auto table = Table::openFile(tablePath(args[0]), {});
    table->insert();
    table->postChange([&] { assign(*table, Arguments(args.begin() + 1, args.end())); });
    out << "{\"recno\":" << table->recno();
    for (const auto* f : table->columns())
        if (f->isAutoIncrement())
            out << "," << jsonString(f->name) << ":" << jsonValue(table->value(*f));
    out << "}\n";
    return 0;
}

int updateCommand(const Arguments& args, std::ostream&, std::ostream&)
{
    requireCount(args, 3, 100000, "update");
    const uint32_t recno = recordNumber(args[1]);
    auto table = Table::openFile(tablePath(args[0]), Table::Options{Table::Access::Shared, true});
    if (!table->go(recno))
        throw EngineError(EngineError::Kind::NotFound, table->path(), "there is no record " + args[1]);
    table->edit();
    table->postChange([&] { assign(*table, Arguments(args.begin() + 2, args.end())); });
    return 0;
}

int deleteCommand(const Arguments& args, std::ostream&, std::ostream&)
{
    requireCount(args, 2, 2, "delete");
    const uint32_t recno = recordNumber(args[1]);
    auto table = Table::openFile(tablePath(args[0]), Table::Options{Table::Access::Shared, true});
    if (!table->go(recno))
        throw EngineError(EngineError::Kind::NotFound, table->path(), "there is no record " + args[1]);
    table->remove();
    return 0;
}

int packCommand(const Arguments& args, std::ostream&, std::ostream&)
{
    requireCount(args, 1, 1, "pack");
    auto table = Table::openFile(tablePath(args[0]), Table::Options{Table::Access::Exclusive, false});
    table->pack();
    return 0;
}

namespace {

// The tables that a verify or a repair goes through: one named, or every table of a folder.
std::vector<fs::path> tablesNamedBy(const std::string& argument)
{
    std::error_code ec;
    return fs::is_directory(argument, ec) ? engine::tablesInFolder(argument) : std::vector<fs::path>{tablePath(argument)};
}

// What `repair` would do about a check's findings, or "" when it can do nothing.
std::string repairHint(const engine::TableCheck& check)
{
    std::vector<std::string> steps;
    if (check.packInterrupted)
        steps.push_back("finishes the pack");
    if (check.countPastEnd)
        steps.push_back("lowers the record count to the records the file holds whole");
    if (check.indexDisagrees)
        steps.push_back("rebuilds the index (as reindex does)");
    std::string hint;
    for (size_t i = 0; i < steps.size(); ++i)
        hint += (i == 0 ? "" : i + 1 == steps.size() ? " and " : ", ") + steps[i];
    return hint;
}

}  // namespace

int verifyCommand(const Arguments& args, std::ostream& out, std::ostream&)
{
    requireCount(args, 1, 1, "verify");
    bool clean = true;
    for (const auto& table : tablesNamedBy(args[0])) {
        const auto check = engine::checkTable(table);
        for (const auto& f : check.findings)
            out << f << "\n";
        if (const std::string hint = repairHint(check); !hint.empty())
            out << table.string() << ": brevant-data repair " << hint << "; it needs the table to itself\n";
        clean = clean && check.findings.empty();
    }
    return clean ? 0 : 1;
}

int repairCommand(const Arguments& args, std::ostream& out, std::ostream&)
{
    requireCount(args, 1, 1, "repair");
    std::error_code ec;
    const auto report = fs::is_directory(args[0], ec) ? engine::repairFolder(args[0]) : engine::repairTable(tablePath(args[0]));
    for (const auto& line : report.done)
        out << "repaired: " << line << "\n";
    for (const auto& line : report.left)
        out << "not repaired: " << line << "\n";
    return report.left.empty() ? 0 : 1;
}

}  // namespace brevant::tools
