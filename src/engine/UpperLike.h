#pragma once

// "UPPER(column) LIKE UPPER(:pattern)", the screens' search for text in any letter case, as the
// SQL function upper_like(column, :pattern). SQLite tests a condition written as such a function
// inside the table module's scan, on the stored bytes, instead of fetching the column of every
// row and upper-casing both sides first; the result is the same.

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace brevant::engine {

inline constexpr const char* kUpperLikeFunction = "upper_like";

// The statement with each "UPPER(column) LIKE UPPER(:parameter)" condition written as
// upper_like(column, :parameter). Quoted text and conditions in any other form stay as they are.
std::string withUpperLikeCalls(const std::string& sql);

// Whether `text` (as the column gives it to SQLite) matches `upperPattern`, a LIKE pattern
// already upper-cased.
bool upperLikeMatches(const char* upperPattern, std::string_view text);

// upper_like(text, pattern) for SQLite: UPPER(text) LIKE UPPER(pattern), NULL when either is.
void registerUpperLike(sqlite3* db);
using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);
SqlFunction upperLikeFunction();

}  // namespace brevant::engine
