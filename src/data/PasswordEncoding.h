#pragma once

// Passwords are stored in QELPWORD.PWORD in an encoded form, never as typed: each allowed
// character (a-z, A-Z, 0-9 and _) becomes its code from one fixed table, and any other character
// is left out. Every program that writes or checks stored passwords must use the same table.
// Texts are UTF-8; a character outside the allowed set, accented letters included, is never
// allowed.

#include <string>
#include <string_view>

namespace brevant::data {

// The most allowed characters a password may have: the stored form holds one code each.
inline constexpr int kMaxPasswordLength = 15;

// The stored form of a password (callers trim it first); at most kMaxPasswordLength codes.
std::string GetEncryptedPassword(std::string_view password);

// True when every character is an allowed one (an empty text passes).
bool CheckPWordChars(std::string_view text);

// How many allowed characters a password has, which is the length of its stored form before
// it is cut; screens refuse a password longer than kMaxPasswordLength instead of cutting it.
int allowedCharacterCount(std::string_view password);

}  // namespace brevant::data
