// The help pages and their table: every page written is listed in the contents and compiled in,
// each has a title of its own, every link between pages leads to a page, and every page can be
// reached from the contents page by its links.

#include "core/HelpPages.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <deque>
#include <map>
#include <gtest/gtest.h>

namespace brevant::core {
namespace {

const QString kSourceFolder = QStringLiteral(BREVANT_TESTS_DIR "/../docs/help");

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
}

// The link addresses of a page's Markdown: [text](address) and ![picture](address).
QStringList linksOf(const QString& markdown)
{
    static const QRegularExpression link(QStringLiteral(R"(\]\(([^)\s]+)\))"));
    QStringList links;
    for (auto it = link.globalMatch(markdown); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

TEST(HelpPages, EveryPageWrittenIsListedCompiledInAndHasATitleOfItsOwn)
{
    QStringList listed;
    for (const HelpPage& page : helpPages())
        listed << page.file;
    QStringList sorted = listed;
    sorted.sort();
    EXPECT_EQ(sorted, filesOf(kSourceFolder)) << "docs/help and the table of pages differ";
    EXPECT_EQ(sorted, filesOf(QStringLiteral(":/help"))) << "the program holds other pages than docs/help";
    EXPECT_EQ(listed.first(), kHelpContentsPage);
    QSet<QString> titles;
    for (const QString& file : listed) {
        SCOPED_TRACE(file.toStdString());
        const QString title = helpPageTitle(file);
        EXPECT_FALSE(title.isEmpty());
        EXPECT_FALSE(titles.contains(title)) << title.toStdString();
        titles.insert(title);
        EXPECT_TRUE(helpPageText(file).startsWith(QStringLiteral("# ") + title + u'\n')) << "the title comes first";
        EXPECT_FALSE(findHelpPage(file)->section.isEmpty());
    }
}

TEST(HelpPages, EveryLinkLeadsToAPageOrThePublicWebAndEveryPageIsReachedFromTheContents)
{
    QSet<QString> reached{kHelpContentsPage};
    std::deque<QString> toRead{kHelpContentsPage};
    while (!toRead.empty()) {
        const QString file = toRead.front();
        toRead.pop_front();
        for (const QString& link : linksOf(helpPageText(file))) {
            SCOPED_TRACE(file.toStdString() + " links to " + link.toStdString());
            const QUrl url(link);
            if (url.scheme() == u"https" || url.scheme() == u"mailto")
                continue;
            ASSERT_TRUE(url.scheme().isEmpty()) << "a link to a page is relative";
            const QString target = helpPageOf(helpPageUrl(file).resolved(url));
            ASSERT_FALSE(target.isEmpty()) << "no such page";
            if (!reached.contains(target)) {
                reached.insert(target);
                toRead.push_back(target);
            }
        }
    }
    for (const HelpPage& page : helpPages())
        EXPECT_TRUE(reached.contains(page.file)) << page.file.toStdString() << " is reached by no link";
}

TEST(HelpPages, TheTopicsOfAShopsOwnHelpFileAreThoseItsScreensHave)
{
    const std::map<QString, int> topics = {
        {QStringLiteral("services.md"), 80},          {QStringLiteral("customers-screen.md"), 580},
        {QStringLiteral("security.md"), 930},         {QStringLiteral("customer-search.md"), 1320},
        {QStringLiteral("email.md"), 1590},           {QStringLiteral("bookings-screen.md"), 2030},
    };
    for (const HelpPage& page : helpPages()) {
        const auto topic = topics.find(page.file);
        EXPECT_EQ(page.context, topic == topics.end() ? 0 : topic->second) << page.file.toStdString();
    }
}

TEST(HelpPages, AnAddressNamesAPageOnlyWhenItIsOneOfTheHelp)
{
    struct Case {
        const char* url;
        const char* page;
    };
    const Case cases[] = {
        {"qrc:/help/bookings-screen.md", "bookings-screen.md"},
        {"qrc:/help/index.md", "index.md"},
        {"qrc:/help/no-such-page.md", ""},
        {"qrc:/elsewhere/index.md", ""},
        {"file:///help/index.md", ""},
        {"https://example.org/help/index.md", ""},
        {"index.md", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpPageOf(QUrl(QString::fromUtf8(c.url))), QString::fromUtf8(c.page)) << c.url;
    EXPECT_EQ(helpPageOf(helpPageUrl(QStringLiteral("job-label.md"))), "job-label.md");
    EXPECT_EQ(findHelpPage(QStringLiteral("no-such-page.md")), nullptr);
}

}  // namespace
}  // namespace brevant::core
