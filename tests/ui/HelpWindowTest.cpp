// The help window as the user works it: opened by F1 over a screen that holds every other window
// off (as the program's screens do), used there with the keyboard and the mouse, reused by the
// next F1, closed by Escape; its contents, its search, the links between pages, Back and
// Forward, and links that leave the help.

#include "support/PromptRecorder.h"
#include "core/HelpFile.h"
#include "core/HelpPages.h"
#include "ui/common/HelpSearch.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/HelpWindow.h"

#include <QDesktopServices>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

// Where the desktop would have opened a link: a stand-in for the browser and the mail program.
class DesktopLinks : public QObject {
    Q_OBJECT
public:
    DesktopLinks()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~DesktopLinks() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    Q_INVOKABLE void open(const QUrl& url) { opened << url.toString(); }

    QStringList opened;

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "ftp", "sh"};
};

// A screen as the program shows one: in front of everything, holding the other windows off,
// with the focus in a field and F1 attached.
class ModalScreen : public QDialog {
public:
    ModalScreen(const QString& page, QWidget* over = nullptr) : QDialog(over)
    {
        field = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(field);
        attachHelpTopic(this, page);
        setWindowModality(Qt::ApplicationModal);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        field->setFocus();
    }
    HelpWindow* pressF1()
    {
        // A window counts as active while its help has the focus: wait for the screen itself.
        activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == this; }));
        QTest::keyClick(field, Qt::Key_F1);
        return HelpWindow::current();
    }
    QLineEdit* field;
};

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() { core::setHelpFile(core::kDefaultHelpFile); }
    // The one help window lives on from test to test, as through a day at the counter: each
    // test leaves it closed, with nothing in its search box.
    ~HelpWindowTest() override
    {
        if (HelpWindow* help = HelpWindow::current()) {
            help->searchBox->clear();
            help->close();
        }
    }

    // Types into the help window through the window system, as a keyboard does: what a window
    // held off by a modal one never receives.
    static void typeIntoWindow(HelpWindow& help, const QString& text)
    {
        help.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&help] { return QApplication::activeWindow() == &help; }));
        help.searchBox->setFocus();
        for (const QChar letter : text)
            QTest::keyClick(help.windowHandle(), letter.toLatin1());
    }
    // Clicks through the window system at the middle of `widget`.
    static void clickInWindow(HelpWindow& help, QWidget* widget, QPoint at = {})
    {
        const QPoint inside = at.isNull() ? widget->rect().center() : at;
        QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&help, inside));
    }
    // Clicks the link to `address` on the page shown.
    static void clickLink(HelpWindow& help, const QString& address)
    {
        QTextBrowser* browser = help.browser;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref() == address) {
                    QTextCursor cursor(browser->document());
                    cursor.setPosition(it.fragment().position() + 1);
                    browser->setTextCursor(cursor);
                    browser->ensureCursorVisible();
                    const QPoint at = browser->cursorRect(cursor).center();
                    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
                    return;
                }
        ADD_FAILURE() << "no link to " << address.toStdString() << " on " << help.page().toStdString();
    }
    static std::string selectedInContents(const HelpWindow& help)
    {
        const QTreeWidgetItem* item = help.contents->currentItem();
        return item != nullptr ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
    }

    test::ScopedPromptRecorder prompts_;
};

TEST_F(HelpWindowTest, F1OnAModalScreenOpensOneHelpWindowThatIsUsableThereAndOnTheScreensItOpens)
{
    ModalScreen bookings(QStringLiteral("bookings-screen.md"));
    HelpWindow* help = bookings.pressF1();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal()) << "the screen stays usable beside its help";
    EXPECT_EQ(help->page().toStdString(), "bookings-screen.md");
    typeIntoWindow(*help, QStringLiteral("due"));
    EXPECT_EQ(help->searchBox->text().toStdString(), "due") << "the help window is held off by the screen";

    {
        // A screen opened from that one, itself modal: the same window comes to it.
        ModalScreen clear(QStringLiteral("clear-bookings.md"), &bookings);
        EXPECT_EQ(clear.pressF1(), help) << "a second help window";
        EXPECT_EQ(help->page().toStdString(), "clear-bookings.md");
        help->searchBox->clear();
        typeIntoWindow(*help, QStringLiteral("yesterday"));
        EXPECT_EQ(help->searchBox->text().toStdString(), "yesterday");
        help->searchBox->clear();
        clickInWindow(*help, help->contentsButton);
        EXPECT_EQ(help->page().toStdString(), "index.md") << "a click on the help window did not reach it";
    }
    // Back on the first screen once the second has gone.
    EXPECT_EQ(bookings.pressF1(), help);
    EXPECT_EQ(help->page().toStdString(), "bookings-screen.md");
    help->searchBox->clear();
    typeIntoWindow(*help, QStringLiteral("lime"));
    EXPECT_EQ(help->searchBox->text().toStdString(), "lime");
    EXPECT_TRUE(prompts_->shown.empty());
}

TEST_F(HelpWindowTest, EscapeClosesItAndItFitsTheSmallestScreen)
{
    ModalScreen screen(QStringLiteral("materials-list.md"));
    HelpWindow* help = screen.pressF1();
    ASSERT_NE(help, nullptr);
    const QRect available = help->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(help->frameGeometry()))
        << "the help window runs off a 1366 x 768 screen: " << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
        << help->frameGeometry().width() << "x" << help->frameGeometry().height();
    for (QWidget* focus : {static_cast<QWidget*>(help->searchBox), static_cast<QWidget*>(help->browser),
                           static_cast<QWidget*>(help->contents)}) {
        SCOPED_TRACE(focus->metaObject()->className());
        screen.pressF1();
        ASSERT_TRUE(help->isVisible());
        help->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
        focus->setFocus();
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
    }
    EXPECT_TRUE(screen.isVisible()) << "Escape on the help closed the screen";
}

TEST_F(HelpWindowTest, TheContentsListEveryPageUnderItsHeadingWithThePageShownSelected)
{
    ModalScreen screen(QStringLiteral("job-label.md"));
    HelpWindow* help = screen.pressF1();
    ASSERT_NE(help, nullptr);
    std::vector<std::pair<QString, QString>> listed;  // heading, page
    for (int s = 0; s < help->contents->topLevelItemCount(); ++s) {
        const QTreeWidgetItem* section = help->contents->topLevelItem(s);
        for (int p = 0; p < section->childCount(); ++p) {
            const QString page = section->child(p)->data(0, Qt::UserRole).toString();
            listed.emplace_back(section->text(0), page);
            EXPECT_EQ(section->child(p)->text(0), core::helpPageTitle(page));
        }
    }
    std::vector<std::pair<QString, QString>> expected;
    for (const core::HelpPage& page : core::helpPages())
        expected.emplace_back(page.section, page.file);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(selectedInContents(*help), "job-label.md");

    // A click on a page in the contents shows it.
    QTreeWidgetItem* item = help->contents->findItems(core::helpPageTitle(QStringLiteral("stock-lines.md")),
                                                      Qt::MatchExactly | Qt::MatchRecursive)
                                .value(0);
    ASSERT_NE(item, nullptr);
    help->contents->scrollToItem(item);
    clickInWindow(*help, help->contents->viewport(), help->contents->visualItemRect(item).center());
    EXPECT_EQ(help->page().toStdString(), "stock-lines.md");
    EXPECT_TRUE(help->windowTitle().contains(core::helpPageTitle(QStringLiteral("stock-lines.md"))));
}

TEST_F(HelpWindowTest, LinksBetweenPagesAreFollowedAndBackAndForwardRetraceThem)
{
    ModalScreen screen(QStringLiteral("bookings-screen.md"));
    HelpWindow* help = screen.pressF1();
    ASSERT_NE(help, nullptr);
    clickLink(*help, QStringLiteral("booking-entry.md"));
    EXPECT_EQ(help->page().toStdString(), "booking-entry.md");
    EXPECT_EQ(help->browser->document()->firstBlock().text(), core::helpPageTitle(QStringLiteral("booking-entry.md")));
    EXPECT_EQ(selectedInContents(*help), "booking-entry.md");
    clickLink(*help, QStringLiteral("customer-search.md"));
    EXPECT_EQ(help->page().toStdString(), "customer-search.md");

    struct Step {
        QPushButton* button;
        const char* page;
    };
    for (const Step& step : {Step{help->backButton, "booking-entry.md"}, Step{help->backButton, "bookings-screen.md"},
                             Step{help->forwardButton, "booking-entry.md"}, Step{help->contentsButton, "index.md"},
                             Step{help->backButton, "booking-entry.md"}}) {
        ASSERT_TRUE(step.button->isEnabled()) << step.button->text().toStdString() << " to " << step.page;
        clickInWindow(*help, step.button);
        EXPECT_EQ(help->page().toStdString(), step.page);
        EXPECT_EQ(selectedInContents(*help), step.page);
    }
}

TEST_F(HelpWindowTest, WebAndMailLinksGoToTheDesktopAndNoOtherLinkLeavesTheHelp)
{
    DesktopLinks desktop;
    ModalScreen screen(QStringLiteral("index.md"));
    HelpWindow* help = screen.pressF1();
    ASSERT_NE(help, nullptr);
    // A page as a shop might have written it, with links of every kind.
    help->browser->setMarkdown(QStringLiteral(
        "[web](https://example.org/booking) [plain web](http://example.org/) [mail](mailto:shop@example.org) "
        "[a file](file:///bin/sh) [another](ftp://example.org/x) [a command](sh:rm) [missing](no-such-page.md) "
        "[a page](job-label.md)"));
    for (const char* link : {"https://example.org/booking", "http://example.org/", "mailto:shop@example.org",
                             "file:///bin/sh", "ftp://example.org/x", "sh:rm", "no-such-page.md"})
        clickLink(*help, QString::fromLatin1(link));
    EXPECT_EQ(desktop.opened, (QStringList{"https://example.org/booking", "http://example.org/", "mailto:shop@example.org"}));
    EXPECT_EQ(help->page().toStdString(), "index.md");
    clickLink(*help, QStringLiteral("job-label.md"));
    EXPECT_EQ(help->page().toStdString(), "job-label.md");
    EXPECT_EQ(desktop.opened.size(), 3);
}

TEST_F(HelpWindowTest, TheSearchListsThePagesHoldingTheWordsAndJumpsToThem)
{
    ModalScreen screen(QStringLiteral("bookings-screen.md"));
    HelpWindow* help = screen.pressF1();
    ASSERT_NE(help, nullptr);
    typeIntoWindow(*help, QStringLiteral("LOYALTY card"));
    EXPECT_FALSE(help->contents->isVisible());
    ASSERT_TRUE(help->foundPages->isVisible());
    QStringList found;
    for (int row = 0; row < help->foundPages->count(); ++row)
        found << help->foundPages->item(row)->data(Qt::UserRole).toString();
    QStringList expected;
    for (const QString& page : helpPagesContaining(QStringLiteral("loyalty card")))
        expected << page;
    EXPECT_EQ(found, expected);
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(found.first(), "loyalty-cards.md") << "the page titled so comes first";
    EXPECT_TRUE(help->searchResult->text().contains(QStringLiteral("\u201CLOYALTY card\u201D")));

    // Enter shows the first page found, with the first word selected there.
    QTest::keyClick(help->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(help->page().toStdString(), "loyalty-cards.md");
    EXPECT_EQ(help->browser->textCursor().selectedText().toLower(), "loyalty");
    // A click on another shows that one.
    ASSERT_GE(help->foundPages->count(), 2);
    QListWidgetItem* second = help->foundPages->item(1);
    clickInWindow(*help, help->foundPages->viewport(), help->foundPages->visualItemRect(second).center());
    EXPECT_EQ(help->page(), second->data(Qt::UserRole).toString());

    // Words that no page holds say so; an empty box gives the contents back.
    help->searchBox->clear();
    typeIntoWindow(*help, QStringLiteral("zqxv"));
    EXPECT_EQ(help->foundPages->count(), 0);
    EXPECT_EQ(help->searchResult->text(), QStringLiteral("No page holds \u201Czqxv\u201D."));
    help->searchBox->clear();
    EXPECT_TRUE(help->contents->isVisible());
    EXPECT_FALSE(help->foundPages->isVisible());
    EXPECT_FALSE(help->searchResult->isVisible());
}

}  // namespace
}  // namespace brevant::ui

#include "HelpWindowTest.moc"
