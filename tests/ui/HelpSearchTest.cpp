// The help search over the program's own pages: which pages hold the words typed, as a table of
// what a user types and which pages must and must not be found.

#include "ui/common/HelpSearch.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

bool holds(const std::vector<QString>& pages, const char* page)
{
    return std::find(pages.begin(), pages.end(), QString::fromLatin1(page)) != pages.end();
}

TEST(HelpSearch, ThePagesHoldingEveryWordTypedAreFoundWhateverTheirCase)
{
    struct Case {
        const char* typed;
        std::vector<const char*> found;     // among the pages found
        std::vector<const char*> notFound;  // none of these
        const char* first = nullptr;        // the page found first
    };
    const Case cases[] = {
        {"loyalty card", {"loyalty.md", "customers-screen.md"}, {"bookings-screen.md"}, "loyalty-cards.md"},
        {"LOYALTY Card", {"loyalty.md", "customers-screen.md"}, {"bookings-screen.md"}, "loyalty-cards.md"},
        {"card  loyalty", {"loyalty.md", "loyalty-cards.md"}, {"bookings-screen.md"}},
        {"reminder", {"booking-entry.md", "email.md"}, {"stock-lines.md"}, "reminders.md"},
        {"F6", {"customers-screen.md", "services.md"}, {"job-screen.md"}},
        // Quotes are characters like any other: "Sent" in quotes, not every "sent".
        {"\"Sent\"", {"reminders.md"}, {"bookings-screen.md"}},
        // "%" is a percent sign, not a wildcard.
        {"%", {"materials-list.md", "group-discounts.md"}, {"bookings-screen.md"}},
        {"a%b", {}, {"materials-list.md", "bookings-screen.md"}},
        {"_", {"materials-list.md", "security.md"}, {"job-label.md"}},
        // What a page reads, not its Markdown: no link address, no marks.
        {"booking-entry.md", {}, {"bookings-screen.md", "index.md"}},
        {"**", {}, {"bookings-screen.md", "services.md"}},
        {"zqxv", {}, {"index.md"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<QString> found = helpPagesContaining(QString::fromUtf8(c.typed));
        for (const char* page : c.found)
            EXPECT_TRUE(holds(found, page)) << page << " not found";
        for (const char* page : c.notFound)
            EXPECT_FALSE(holds(found, page)) << page << " found";
        if (c.first != nullptr) {
            ASSERT_FALSE(found.empty());
            EXPECT_EQ(found.front(), QString::fromLatin1(c.first));
        }
        if (c.found.empty()) {
            EXPECT_TRUE(found.empty()) << found.front().toStdString();
        }
    }
}

TEST(HelpSearch, NothingTypedFindsNothing)
{
    for (const char* typed : {"", "   ", "\t \n"})
        EXPECT_TRUE(helpPagesContaining(QString::fromLatin1(typed)).empty()) << typed;
    EXPECT_EQ(helpSearchWords(QStringLiteral("  cut\tand  colour ")), (QStringList{"cut", "and", "colour"}));
}

}  // namespace
}  // namespace brevant::ui
