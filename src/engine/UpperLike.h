#pragma once

// "UPPER(column) LIKE UPPER(:pattern)", the screens' search for text in any letter case, as the
// SQL function upper_like(column, :pattern). SQLite tests a condition written as such a function
// inside the table module's scan, on the stored bytes, instead of fetching the column of every
// row and upper-casing both sides first; the result is the same.

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace brevant::engine {

inline constexpr const char* kUpperLikeFunction = "upper_like";

// The same condition followed by "ESCAPE '\'" (a search for plain text: "%", "_" and "\" after a
// "\" are those characters themselves), as upper_like_escaped(column, :pattern), tested in the
// scan in the same way.
inline constexpr const char* kUpperLikeEscapedFunction = "upper_like_escaped";
inline constexpr char kLikeEscape = '\\';

// The pattern, for a condition written with "ESCAPE '\'", that finds `text` anywhere in a column
// as plain text: "%", "_" and "\" in it are searched for as they are, no wildcards.
std::string plainContainsPattern(std::string_view text);

// The statement with each "UPPER(column) LIKE UPPER(:parameter)" condition written as
// upper_like(column, :parameter), and each one followed by "ESCAPE '\'" as
// upper_like_escaped(column, :parameter). Quoted text and conditions in any other form stay as
// they are.
std::string withUpperLikeCalls(const std::string& sql);

// Whether `text` (as the column gives it to SQLite) matches `upperPattern`, a LIKE pattern
// already upper-cased, with `escape` as its escape character (0 for none).
bool upperLikeMatches(const char* upperPattern, std::string_view text, char escape = 0);

// An upper-cased LIKE pattern made ready once for testing many texts, with the answer of
// upperLikeMatches. The screens' "contains" search, "%text%" with no other wildcard, looks for
// the text itself, without a pattern match at each place.
class UpperLikePattern {
public:
    UpperLikePattern(std::string upperPattern, char escape);
    bool matches(std::string_view text) const;

private:
    std::string pattern_;
    char escape_;
    std::optional<std::string> contained_;  // the text between the two "%", without its escapes
};

// upper_like(text, pattern) for SQLite: UPPER(text) LIKE UPPER(pattern), NULL when either is;
// and upper_like_escaped(text, pattern), the same with ESCAPE '\'.
void registerUpperLike(sqlite3* db);
using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);
SqlFunction upperLikeFunction();
SqlFunction upperLikeEscapedFunction();

}  // namespace brevant::engine
