#pragma once

// Passwords are stored in QELPWORD.PWORD in an encoded form, never as typed: each allowed
// character (a-z, A-Z, 0-9 and _) becomes its code from one table of 63 code characters, and any
// other character is left out. Every program that writes or checks stored passwords must use the
// same table: the built-in one, or the one a shop sets to match its other programs.
// Texts are UTF-8; a character outside the allowed set, accented letters included, is never
// allowed.

#include <optional>
#include <string>
#include <string_view>

namespace brevant::engine {
class CodePage;
}

namespace brevant::data {

// One code character for each allowed character.
inline constexpr int kPasswordCodeCount = 63;

// The most allowed characters a password may have: the stored form holds one code each.
inline constexpr int kMaxPasswordLength = 15;

// The stored form of a password (callers trim it first); at most kMaxPasswordLength codes.
std::string GetEncryptedPassword(std::string_view password);

// True when every character is an allowed one (an empty text passes).
bool CheckPWordChars(std::string_view text);

// How many allowed characters a password has, which is the length of its stored form before
// it is cut; screens refuse a password longer than kMaxPasswordLength instead of cutting it.
int allowedCharacterCount(std::string_view password);

// Why `codes` (UTF-8) cannot be the code table of passwords stored in a column of code page
// `column`: not 63 characters, a blank or control character, or one the column cannot store.
// Nothing when it can. Codes may repeat, as in other programs' tables.
std::optional<std::string> passwordCodesProblem(std::string_view codes, const engine::CodePage& column);

// Encodes with `codes` from now on (checked by passwordCodesProblem first), or again with the
// built-in table.
void setPasswordCodes(std::string_view codes);
void useBuiltInPasswordCodes();

}  // namespace brevant::data
