#include "engine/UpperLike.h"

#include "engine/UpperCase.h"

#include <regex>
#include <sqlite3.h>

namespace brevant::engine {

namespace {

// A condition that stands on its own between WHERE, ON, AND, OR, NOT or a parenthesis and the
// end, a parenthesis, AND, OR or the next clause: nothing else binds to either side of it.
const std::regex kCondition(
    R"(((?:^|\b(?:WHERE|ON|AND|OR|NOT)\b|\()\s*)UPPER\s*\(\s*((?:[A-Za-z_]\w*\.)?[A-Za-z_]\w*)\s*\)\s+LIKE\s+UPPER\s*\(\s*(:[A-Za-z_]\w*)\s*\)(?=\s*(?:$|\)|;|(?:AND|OR|ORDER|GROUP|LIMIT|UNION)\b)))",
    std::regex::icase | std::regex::optimize);

void callUpperLike(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string textOf(text, size_t(sqlite3_value_bytes(argv[0])));
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const std::string upperPattern = upperUtf8(std::string_view(pattern, size_t(sqlite3_value_bytes(argv[1]))));
    sqlite3_result_int(context, upperLikeMatches(upperPattern.c_str(), textOf) ? 1 : 0);
}

}  // namespace

std::string withUpperLikeCalls(const std::string& sql)
{
    // Only the text outside quotes is looked at.
    std::string out;
    size_t at = 0;
    while (at < sql.size()) {
        const size_t quote = sql.find_first_of("'\"", at);
        const std::string plain = sql.substr(at, quote == std::string::npos ? std::string::npos : quote - at);
        out += std::regex_replace(plain, kCondition, std::string("$1") + kUpperLikeFunction + "($2, $3)");
        if (quote == std::string::npos)
            break;
        const size_t close = sql.find(sql[quote], quote + 1);
        const size_t end = close == std::string::npos ? sql.size() : close + 1;
        out += sql.substr(quote, end - quote);
        at = end;
    }
    return out;
}

bool upperLikeMatches(const char* upperPattern, std::string_view text)
{
    // SQLite's LIKE ignores the case of ASCII letters itself and stops at a NUL, as here; only
    // text with other characters needs upper-casing first.
    char buffer[256];
    bool ascii = text.size() < sizeof buffer;
    for (size_t i = 0; i < text.size() && ascii; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii) {
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
        return sqlite3_strlike(upperPattern, buffer, 0) == 0;
    }
    return sqlite3_strlike(upperPattern, upperUtf8(text).c_str(), 0) == 0;
}

void registerUpperLike(sqlite3* db)
{
    sqlite3_create_function(db, kUpperLikeFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, callUpperLike,
                            nullptr, nullptr);
}

SqlFunction upperLikeFunction() { return callUpperLike; }

}  // namespace brevant::engine
