// Feeds arbitrary bytes to the key expression compiler and evaluator: the input is an index
// tag's key or FOR expression, a line feed, and the bytes of a record of a table with a column
// of every type. Compiling must end in an expression or an ExpressionError; evaluating it
// against any record bytes must give a value of the expression's type and a key of its length.

#include "engine/CodePage.h"
#include "engine/DbfHeader.h"
#include "engine/EngineError.h"
#include "engine/FieldCodec.h"
#include "engine/KeyExpression.h"
#include "engine/TableCreator.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace brevant::engine;

// The columns that the key expressions of the series name, and one of every other type.
DbfHeader makeHeader()
{
    std::string folder = (std::filesystem::temp_directory_path() / "brevant-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        std::abort();
    const auto file = std::filesystem::path(folder) / "objects.dbf";
    createTable(file, {{.name = "OBJECTID", .type = 'I', .autoIncrement = true},
                       {.name = "PARENTID", .type = 'I'},
                       {.name = "OBJECTTYPE", .type = 'C', .length = 10},
                       {.name = "OBJECTNAME", .type = 'C', .length = 40},
                       {.name = "KEY_NAME", .type = 'C', .length = 20},
                       {.name = "AMOUNT", .type = 'N', .length = 10, .decimals = 2},
                       {.name = "RATE", .type = 'F', .length = 12, .decimals = 4},
                       {.name = "PRICE", .type = 'Y'},
                       {.name = "WEIGHT", .type = 'B'},
                       {.name = "BORN", .type = 'D'},
                       {.name = "SEEN", .type = 'T', .nullable = true},
                       {.name = "ACTIVE", .type = 'L'},
                       {.name = "NOTES", .type = 'M'},
                       {.name = "NICK", .type = 'V', .length = 12, .nullable = true},
                       {.name = "TOKEN", .type = 'Q', .length = 6}});
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove_all(folder);
    return DbfHeader::parse(bytes, bytes.size(), file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const DbfHeader header = makeHeader();
    static const CodePage codePage(header.codePageMark());
    static const FieldCodec codec(header, codePage);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    std::string record(input.substr(std::min(lineEnd + 1, input.size())));
    record.resize(header.recordLength(), ' ');
    const auto* bytes = reinterpret_cast<const uint8_t*>(record.data());
    try {
        const KeyExpression expression = KeyExpression::compile(input.substr(0, lineEnd), header, codec);
        const ExprValue value = expression.evaluate(bytes);
        if (value.type != expression.type() || expression.key(bytes).size() != expression.keyLength())
            std::abort();
        if (expression.type() == ExprValue::Type::Logical)
            (void)expression.test(bytes);
        (void)expression.keyFor(value);
    } catch (const ExpressionError&) {
    } catch (const EngineError&) {
    }
    return 0;
}
