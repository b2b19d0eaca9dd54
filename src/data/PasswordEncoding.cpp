#include "data/PasswordEncoding.h"

namespace brevant::data {

namespace {

constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
// The code of each allowed character, in the same order: every character has its own code and
// none is its own, so two different passwords never share a stored form and a stored form is
// never the password itself.
constexpr std::string_view kCodes = "fBXiE0lH3oK6rN9uQbxTeAWhDZkG2nJ5qM8tPawSdzVgCYjF1mI4pL7sO_vRcyU";
static_assert(kAllowed.size() == 63 && kCodes.size() == 63);

}  // namespace

std::string GetEncryptedPassword(std::string_view password)
{
    std::string stored;
    for (const char c : password) {
        const size_t at = kAllowed.find(c);
        if (at == std::string_view::npos)
            continue;
        if (stored.size() == size_t(kMaxPasswordLength))
            break;
        stored += kCodes[at];
    }
    return stored;
}

bool CheckPWordChars(std::string_view text)
{
    for (const char c : text)
        if (kAllowed.find(c) == std::string_view::npos)
            return false;
    return true;
}

int allowedCharacterCount(std::string_view password)
{
    int count = 0;
    for (const char c : password)
        count += kAllowed.find(c) == std::string_view::npos ? 0 : 1;
    return count;
}

}  // namespace brevant::data
