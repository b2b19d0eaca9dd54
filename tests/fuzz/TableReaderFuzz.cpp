// Feeds arbitrary bytes to the table reader, all in memory: the input is a table file,
// optionally followed by the separator "\nFPT\n" and a memo file, then optionally by "\nCDX\n"
// and the table's index file. Opening, walking every record in physical order and in each
// tag's order, reading every value and verifying must end in success or an EngineError, never
// in a crash.

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "engine/TableVerifier.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace {

using namespace brevant::engine;

constexpr int kMostRecords = 10000;
constexpr size_t kMostTags = 4;

std::span<const uint8_t> bytesOf(std::string_view part)
{
    return {reinterpret_cast<const uint8_t*>(part.data()), part.size()};
}

// Cuts `input` at `separator`: what follows it, if it is there, and `input` keeps what precedes.
std::optional<std::string_view> cutAt(std::string_view& input, std::string_view separator)
{
    const size_t at = input.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = input.substr(at + separator.size());
    input = input.substr(0, at);
    return rest;
}

void readEveryValue(Table& table)
{
    const std::vector<const Field*> columns = table.columns();
    int records = 0;
    for (bool more = table.first(); more && records < kMostRecords; more = table.next(), ++records)
        for (const Field* f : columns)
            (void)table.value(*f).asString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto index = cutAt(input, "\nCDX\n");
    const auto memo = cutAt(input, "\nFPT\n");
    Table::OpenFiles files{PosixFile::inMemory("fuzz.dbf", bytesOf(input)), std::nullopt, std::nullopt};
    if (memo)
        files.memo = PosixFile::inMemory("fuzz.fpt", bytesOf(*memo));
    if (index)
        files.index = PosixFile::inMemory("fuzz.cdx", bytesOf(*index));

    std::unique_ptr<Table> table;
    try {
        table = Table::openFiles(std::move(files), true);
        readEveryValue(*table);
    } catch (const EngineError&) {
    }
    if (!table)
        return 0;
    const auto tags = table->tagNames();
    for (size_t i = 0; i < tags.size() && i < kMostTags; ++i) {
        try {
            table->setOrder(tags[i]);
            readEveryValue(*table);
        } catch (const EngineError&) {
        }
    }
    try {
        table->setOrder("");
    } catch (const EngineError&) {
    }
    (void)verifyTable(*table);
    return 0;
}
