// The stored form of passwords: allowed characters only, one code each, at most 15; the whole
// code table is checked so that no two passwords share a stored form and no stored form is the
// password itself.

#include "staff/PasswordEncoding.h"

#include <gtest/gtest.h>
#include <set>

using namespace brevant::staff;

namespace {
const QString kAllowed = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
}

TEST(PasswordEncoding, EveryAllowedCharacterHasItsOwnCodeAndNoneKeepsItself)
{
    std::set<QString> codes;
    for (const QChar c : kAllowed) {
        const QString code = GetEncryptedPassword(QString(c));
        ASSERT_EQ(code.size(), 1) << QString(c).toStdString();
        EXPECT_NE(code, QString(c)) << "the stored form is never the typed text";
        EXPECT_TRUE(CheckPWordChars(code)) << "codes are themselves allowed characters";
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), size_t(63)) << "a code per character: two different passwords never encode alike";
}

TEST(PasswordEncoding, StoredFormsOfTypicalPasswords)
{
    struct Case {
        QString password;
        QString sameAs;  // a password with the same stored form, or "" when it must differ
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"Secret_1", "Se cret_1!"},  // a space and punctuation count for nothing
        {"abc", ""},
        {"ABC", ""},
        {"äbc", "bc"},  // letters outside a-z are not allowed either
    };
    for (const auto& c : cases) {
        const QString stored = GetEncryptedPassword(c.password);
        EXPECT_EQ(stored.size(), allowedCharacterCount(c.password)) << c.password.toStdString();
        if (!c.password.isEmpty()) {
            EXPECT_NE(stored, c.password);
        }
        if (!c.sameAs.isEmpty()) {
            EXPECT_EQ(stored, GetEncryptedPassword(c.sameAs)) << c.password.toStdString();
        }
    }
    EXPECT_EQ(GetEncryptedPassword(""), "");
    EXPECT_NE(GetEncryptedPassword("abc"), GetEncryptedPassword("ABC"));
    EXPECT_NE(GetEncryptedPassword("ab"), GetEncryptedPassword("ba"));
}

TEST(PasswordEncoding, AtMostFifteenCodesAndTheCountThatTellsALongerPassword)
{
    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    EXPECT_EQ(allowedCharacterCount(sixteen), 16);
    EXPECT_GT(allowedCharacterCount(sixteen), kMaxPasswordLength) << "screens refuse it rather than cut it";
    EXPECT_EQ(GetEncryptedPassword(sixteen).size(), kMaxPasswordLength);
    EXPECT_EQ(allowedCharacterCount(QStringLiteral("a b-c")), 3);
}

TEST(PasswordEncoding, TheCharacterCheck)
{
    struct Case {
        const char* text;
        bool allowed;
    };
    for (const Case& c : {Case{"", true}, Case{"Abc_09", true}, Case{"abc def", false}, Case{"pass!", false},
                          Case{"'; DROP", false}}) {
        EXPECT_EQ(CheckPWordChars(QString::fromUtf8(c.text)), c.allowed) << c.text;
    }
    EXPECT_FALSE(CheckPWordChars(QStringLiteral("café")));
}
