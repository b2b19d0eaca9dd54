#include "data/PasswordEncoding.h"

#include "engine/CodePage.h"

#include <array>
#include <vector>

namespace brevant::data {

namespace {

constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
// The code of each allowed character, in the same order: every character has its own code and
// none is its own, so two different passwords never share a stored form and a stored form is
// never the password itself.
constexpr std::string_view kBuiltInCodes = "fBXiE0lH3oK6rN9uQbxTeAWhDZkG2nJ5qM8tPawSdzVgCYjF1mI4pL7sO_vRcyU";
static_assert(kAllowed.size() == kPasswordCodeCount && kBuiltInCodes.size() == kPasswordCodeCount);

// The UTF-8 characters of a text, each as its own string; nothing when it is not UTF-8.
std::optional<std::vector<std::string>> utf8Characters(std::string_view text)
{
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || at + length > text.size())
            return std::nullopt;
        for (size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return std::nullopt;
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

std::vector<std::string> builtInCodes()
{
    return *utf8Characters(kBuiltInCodes);
}

std::vector<std::string>& codesInUse()
{
    static std::vector<std::string> codes = builtInCodes();
    return codes;
}

}  // namespace

std::string GetEncryptedPassword(std::string_view password)
{
    const std::vector<std::string>& codes = codesInUse();
    std::string stored;
    int count = 0;
    for (const char c : password) {
        const size_t at = kAllowed.find(c);
        if (at == std::string_view::npos)
            continue;
        if (count == kMaxPasswordLength)
            break;
        stored += codes[at];
        ++count;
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

std::optional<std::string> passwordCodesProblem(std::string_view codes, const engine::CodePage& column)
{
    const auto characters = utf8Characters(codes);
    if (!characters)
        return "it is not UTF-8 text";
    if (characters->size() != size_t(kPasswordCodeCount))
        return "it has " + std::to_string(characters->size()) + " characters instead of 63";
    for (const std::string& c : *characters) {
        // A blank would be trimmed off a stored password's end, and a control character has no
        // place in a text column.
        if (c.size() == 1 && static_cast<unsigned char>(c[0]) <= 0x20)
            return "it holds a blank or a control character";
        if (c.size() == 1 && c[0] == 0x7F)
            return "it holds a control character";
    }
    if (const std::string lacking = column.unstorable(codes); !lacking.empty())
        return "the password column (" + column.name() + ") cannot store " + lacking;
    return std::nullopt;
}

void setPasswordCodes(std::string_view codes)
{
    if (auto characters = utf8Characters(codes); characters && characters->size() == size_t(kPasswordCodeCount))
        codesInUse() = std::move(*characters);
}

void useBuiltInPasswordCodes() { codesInUse() = builtInCodes(); }

}  // namespace brevant::data
