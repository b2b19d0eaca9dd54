// Address lists as typed: separators, display names (quoted ones with commas in them), blanks
// and empty entries, and line breaks that must not survive into a header or an SMTP command.

#include "email/model/AddressList.h"

#include <gtest/gtest.h>

using namespace brevant::email;

TEST(AddressList, TypedListsSplitIntoNamesAndAddresses)
{
    struct Case {
        QString typed;
        std::vector<std::pair<QString, QString>> expected;  // name, address
    };
    const std::vector<Case> cases = {
        {"a@b.com, Ann Lee <ann@x.org>; c@d", {{"", "a@b.com"}, {"Ann Lee", "ann@x.org"}, {"", "c@d"}}},
        {"  a@b.com  ", {{"", "a@b.com"}}},
        {"", {}},
        {" ;, ,; ", {}},
        {"a@b.com,,;b@c.com;", {{"", "a@b.com"}, {"", "b@c.com"}}},
        {"\"Lee, Ann\" <ann@x.org>, bob@y.org", {{"Lee, Ann", "ann@x.org"}, {"", "bob@y.org"}}},
        {"\"Lee; Ann <boss>\" <ann@x.org>", {{"Lee; Ann <boss>", "ann@x.org"}}},
        {"\"Ann \\\"the boss\\\" Lee\" <ann@x.org>", {{"Ann \"the boss\" Lee", "ann@x.org"}}},
        {"<ann@x.org>", {{"", "ann@x.org"}}},
        {"Zoë Müller <zoe@x.de>", {{"Zoë Müller", "zoe@x.de"}}},
        {"Ann Lee < ann@x.org >", {{"Ann Lee", "ann@x.org"}}},
        {"a@b.com\r\nBcc: evil@x", {{"", "a@b.com  Bcc: evil@x"}}},
        {"a@b.com\n, c@d.com", {{"", "a@b.com"}, {"", "c@d.com"}}},
    };
    for (const auto& c : cases) {
        const auto parsed = parseAddressList(c.typed);
        ASSERT_EQ(parsed.size(), c.expected.size()) << c.typed.toStdString();
        for (size_t i = 0; i < parsed.size(); ++i) {
            EXPECT_EQ(parsed[i].name, c.expected[i].first) << c.typed.toStdString();
            EXPECT_EQ(parsed[i].address, c.expected[i].second) << c.typed.toStdString();
        }
    }
}

TEST(AddressList, OnlyPlainAddressesGoToTheServer)
{
    for (const char* good : {"a@b.com", "ann.lee+shop@x.co.uk", "c@d"})
        EXPECT_TRUE(isPlainAddress(good)) << good;
    for (const char* bad : {"", "ann", "@x.org", "ann@", "a b@x.org", "a@b.com  Bcc: evil@x", "a@b.com\r\n",
                            "<a@b.com>", "a@b.com>\r\nRCPT TO:<evil@x", "zoë@x.de", "\"a\"@b.com"})
        EXPECT_FALSE(isPlainAddress(bad)) << bad;
}
