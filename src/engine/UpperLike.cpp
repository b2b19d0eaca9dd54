#include "engine/UpperLike.h"

#include "engine/UpperCase.h"

#include <mutex>
#include <regex>
#include <unordered_map>
#include <sqlite3.h>

namespace brevant::engine {

namespace {

// A condition that stands on its own between WHERE, ON, AND, OR, NOT or a parenthesis and the
// end, a parenthesis, AND, OR or the next clause: nothing else binds to either side of it. The
// escape ESCAPE '\' may follow it (the fourth group).
const std::regex kCondition(
    R"(((?:^|\b(?:WHERE|ON|AND|OR|NOT)\b|\()\s*)UPPER\s*\(\s*((?:[A-Za-z_]\w*\.)?[A-Za-z_]\w*)\s*\)\s+LIKE\s+UPPER\s*\(\s*(:[A-Za-z_]\w*)\s*\)(\s+ESCAPE\s+'\\')?(?=\s*(?:$|\)|;|(?:AND|OR|ORDER|GROUP|LIMIT|UNION)\b)))",
    std::regex::icase | std::regex::optimize);

void callMatch(sqlite3_context* context, sqlite3_value** argv, char escape)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string textOf(text, size_t(sqlite3_value_bytes(argv[0])));
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const std::string upperPattern = upperUtf8(std::string_view(pattern, size_t(sqlite3_value_bytes(argv[1]))));
    sqlite3_result_int(context, upperLikeMatches(upperPattern.c_str(), textOf, escape) ? 1 : 0);
}

void callUpperLikeEscaped(sqlite3_context* context, int, sqlite3_value** argv) { callMatch(context, argv, kLikeEscape); }

void callUpperLike(sqlite3_context* context, int, sqlite3_value** argv) { callMatch(context, argv, 0); }

// The statement with its conditions rewritten, as withUpperLikeCalls gives it.
std::string rewriteUpperLikeConditions(const std::string& sql)
{
    // Only the conditions outside quoted text are written as calls.
    std::string out;
    size_t copied = 0;
    size_t scanned = 0;
    char quote = 0;  // the quote the scan stands within, if any
    for (auto it = std::sregex_iterator(sql.begin(), sql.end(), kCondition); it != std::sregex_iterator(); ++it) {
        const size_t at = size_t(it->position(0));
        for (; scanned < at; ++scanned) {
            const char c = sql[scanned];
            if (quote)
                quote = c == quote ? 0 : quote;
            else if (c == '\'' || c == '"')
                quote = c;
        }
        if (quote)
            continue;
        const std::smatch& m = *it;
        const char* function = m[4].matched ? kUpperLikeEscapedFunction : kUpperLikeFunction;
        out += sql.substr(copied, at - copied) + m[1].str() + function + "(" + m[2].str() + ", " + m[3].str() + ")";
        copied = at + size_t(m.length(0));
    }
    return out + sql.substr(copied);
}

}  // namespace

std::string plainContainsPattern(std::string_view text)
{
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == kLikeEscape)
            pattern += kLikeEscape;
        pattern += c;
    }
    return pattern + "%";
}

std::string withUpperLikeCalls(const std::string& sql)
{
    // A program runs the same few dozen statements again and again (each screen on a connection
    // of its own): each is rewritten once, the answer kept for the next connection, and for
    // every thread that prepares it.
    static std::mutex mutex;
    static std::unordered_map<std::string, std::string> rewritten;
    constexpr size_t kStatementsKept = 1024;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = rewritten.find(sql); found != rewritten.end())
            return found->second;
    }
    std::string out = rewriteUpperLikeConditions(sql);
    const std::lock_guard lock(mutex);
    if (rewritten.size() >= kStatementsKept)
        rewritten.clear();
    rewritten.emplace(sql, out);
    return out;
}

bool upperLikeMatches(const char* upperPattern, std::string_view text, char escape)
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
        return sqlite3_strlike(upperPattern, buffer, static_cast<unsigned char>(escape)) == 0;
    }
    return sqlite3_strlike(upperPattern, upperUtf8(text).c_str(), static_cast<unsigned char>(escape)) == 0;
}

namespace {

// The text a "%text%" pattern looks for, without its escapes; nothing for any other pattern (a
// wildcard inside, a NUL, which ends a pattern, or an escape at the end).
std::optional<std::string> containedText(std::string_view pattern, char escape)
{
    if (pattern.size() < 2 || pattern.front() != '%' || pattern.back() != '%')
        return std::nullopt;
    std::string text;
    for (size_t i = 1; i + 1 < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\0' || c == '%' || c == '_')
            return std::nullopt;
        if (escape != 0 && c == escape) {
            // The escaped character stands for itself; the closing "%" cannot be escaped.
            if (i + 2 >= pattern.size())
                return std::nullopt;
            c = pattern[++i];
            if (c == '\0')
                return std::nullopt;
        }
        text += c;
    }
    return text;
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c; }

// Whether `text` holds `wanted` (upper-cased) in any letter case of ASCII, as LIKE compares.
bool holdsAsciiFolded(std::string_view text, std::string_view wanted)
{
    if (wanted.empty())
        return true;
    if (text.size() < wanted.size())
        return false;
    const char first = wanted.front();
    const char firstLower = first >= 'A' && first <= 'Z' ? char(first + ('a' - 'A')) : first;
    const size_t last = text.size() - wanted.size();
    for (size_t i = 0; i <= last; ++i) {
        if (text[i] != first && text[i] != firstLower)
            continue;
        size_t k = 1;
        while (k < wanted.size() && upperAscii(text[i + k]) == wanted[k])
            ++k;
        if (k == wanted.size())
            return true;
    }
    return false;
}

}  // namespace

UpperLikePattern::UpperLikePattern(std::string upperPattern, char escape)
    : pattern_(std::move(upperPattern)), escape_(escape), contained_(containedText(pattern_, escape))
{
}

bool UpperLikePattern::matches(std::string_view text) const
{
    if (!contained_)
        return upperLikeMatches(pattern_.c_str(), text, escape_);
    // LIKE reads the text up to a NUL.
    bool ascii = true;
    size_t length = 0;
    for (; length < text.size() && text[length] != '\0'; ++length)
        ascii = ascii && static_cast<unsigned char>(text[length]) < 0x80;
    text = text.substr(0, length);
    if (ascii)
        return holdsAsciiFolded(text, *contained_);
    // Whole characters of UTF-8 are found only where they begin, so that finding the bytes finds
    // the characters.
    return upperUtf8(text).find(*contained_) != std::string::npos;
}

void registerUpperLike(sqlite3* db)
{
    sqlite3_create_function(db, kUpperLikeFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, callUpperLike,
                            nullptr, nullptr);
    sqlite3_create_function(db, kUpperLikeEscapedFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            callUpperLikeEscaped, nullptr, nullptr);
}

SqlFunction upperLikeFunction() { return callUpperLike; }
SqlFunction upperLikeEscapedFunction() { return callUpperLikeEscaped; }

}  // namespace brevant::engine
