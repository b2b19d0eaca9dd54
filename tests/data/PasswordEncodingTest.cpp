// The stored form of passwords: allowed characters only, one code each, at most 15; the whole
// code table is checked so that no two passwords share a stored form and no stored form is the
// password itself.

#include "data/PasswordEncoding.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace brevant::data;

namespace {
const std::string kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
}

TEST(PasswordEncoding, EveryAllowedCharacterHasItsOwnCodeAndNoneKeepsItself)
{
    std::set<std::string> codes;
    for (const char c : kAllowed) {
        const std::string code = GetEncryptedPassword(std::string(1, c));
        ASSERT_EQ(code.size(), 1u) << c;
        EXPECT_NE(code, std::string(1, c)) << "the stored form is never the typed text";
        EXPECT_TRUE(CheckPWordChars(code)) << "codes are themselves allowed characters";
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), size_t(63)) << "a code per character: two different passwords never encode alike";
}

TEST(PasswordEncoding, StoredFormsOfTypicalPasswords)
{
    struct Case {
        std::string password;
        std::string sameAs;  // a password with the same stored form, or "" when none is meant
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"Secret_1", "Se cret_1!"},  // a space and punctuation count for nothing
        {"abc", ""},
        {"ABC", ""},
        {"\xC3\xA4" "bc", "bc"},  // an accented letter is not allowed either
    };
    for (const auto& c : cases) {
        const std::string stored = GetEncryptedPassword(c.password);
        EXPECT_EQ(int(stored.size()), allowedCharacterCount(c.password)) << c.password;
        if (!c.password.empty()) {
            EXPECT_NE(stored, c.password);
        }
        if (!c.sameAs.empty()) {
            EXPECT_EQ(stored, GetEncryptedPassword(c.sameAs)) << c.password;
        }
    }
    EXPECT_EQ(GetEncryptedPassword(""), "");
    EXPECT_NE(GetEncryptedPassword("abc"), GetEncryptedPassword("ABC"));
    EXPECT_NE(GetEncryptedPassword("ab"), GetEncryptedPassword("ba"));
}

TEST(PasswordEncoding, AtMostFifteenCodesAndTheCountThatTellsALongerPassword)
{
    const std::string sixteen = "abcdefghijklmnop";
    EXPECT_EQ(allowedCharacterCount(sixteen), 16);
    EXPECT_GT(allowedCharacterCount(sixteen), kMaxPasswordLength) << "screens refuse it rather than cut it";
    EXPECT_EQ(GetEncryptedPassword(sixteen).size(), size_t(kMaxPasswordLength));
    EXPECT_EQ(allowedCharacterCount("a b-c"), 3);
}

TEST(PasswordEncoding, TheCharacterCheck)
{
    struct Case {
        const char* text;
        bool allowed;
    };
    for (const Case& c : {Case{"", true}, Case{"Abc_09", true}, Case{"abc def", false}, Case{"pass!", false},
                          Case{"'; DROP", false}, Case{"caf\xC3\xA9", false}}) {
        EXPECT_EQ(CheckPWordChars(c.text), c.allowed) << c.text;
    }
}
