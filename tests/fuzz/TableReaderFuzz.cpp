// Feeds arbitrary bytes to the table reader: the input is a table file, optionally followed by
// the separator "\nFPT\n" and a memo file. Opening, walking every record, reading every value
// and verifying must end in success or an EngineError, never in a crash.

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "engine/TableVerifier.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

const std::filesystem::path& workFolder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "brevant-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brevant::engine;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\nFPT\n");
    const auto table = workFolder() / "t.dbf";
    const auto memo = workFolder() / "t.fpt";
    writeFile(table, input.substr(0, split));
    std::error_code ec;
    std::filesystem::remove(memo, ec);
    if (split != std::string_view::npos)
        writeFile(memo, input.substr(split + 5));
    try {
        auto t = Table::openFile(table, Table::Options{Table::Access::ReadOnly, true});
        int records = 0;
        for (bool more = t->first(); more && records < 10000; more = t->next(), ++records)
            for (const Field* f : t->columns())
                (void)t->value(*f).asString();
    } catch (const EngineError&) {
    }
    (void)verifyTable(table);
    return 0;
}
