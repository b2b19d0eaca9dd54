#include "engine/SqlTableModule.h"

#include "engine/UpperCase.h"
#include "engine/UpperLike.h"

#include <cstring>
#include <sqlite3.h>
#include <string>

namespace brevant::engine {

namespace {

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
    const std::string out = upperUtf8(std::string_view(reinterpret_cast<const char*>(text), size_t(length)));
    sqlite3_result_text(context, out.data(), int(out.size()), SQLITE_TRANSIENT);
}

}  // namespace

void registerSqlFunctions(sqlite3* db)
{
    sqlite3_create_function(db, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, upperFunction, nullptr, nullptr);
    registerUpperLike(db);
}

}  // namespace brevant::engine
