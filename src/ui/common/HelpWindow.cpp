#include "ui/common/HelpWindow.h"

#include "core/HelpPages.h"
#include "ui/common/HelpSearch.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace brevant::ui {

namespace {

QPointer<HelpWindow>& theWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

constexpr int kPageRole = Qt::UserRole;

}  // namespace

HelpWindow* HelpWindow::current() { return theWindow().data(); }

HelpWindow* HelpWindow::showPage(QWidget* screen, const QString& page)
{
    QPointer<HelpWindow>& window = theWindow();
    const bool first = window.isNull();
    if (first)
        window = new HelpWindow;
    // A window whose transient parent is the screen in front is not held off by that screen
    // while it is modal, nor by the screens below it.
    window->winId();
    if (screen != nullptr && screen->window()->windowHandle() != nullptr)
        window->windowHandle()->setTransientParent(screen->window()->windowHandle());
    window->go(page);
    window->show();
    if (first)
        window->placeBeside(screen);
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow::HelpWindow() : QDialog(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Help"));
    // Left open, it does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    backButton = new QPushButton(QStringLiteral("< Back"), this);
    forwardButton = new QPushButton(QStringLiteral("Forward >"), this);
    contentsButton = new QPushButton(QStringLiteral("Contents"), this);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* button : {backButton, forwardButton, contentsButton, closeButton})
        button->setAutoDefault(false);
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);

    auto* searchCaption = new QLabel(QStringLiteral("&Search the help :"), this);
    searchBox = new QLineEdit(this);
    searchBox->setClearButtonEnabled(true);
    searchBox->setPlaceholderText(QStringLiteral("words to find"));
    searchCaption->setBuddy(searchBox);
    searchResult = new QLabel(this);
    searchResult->setWordWrap(true);
    searchResult->hide();
    foundPages = new QListWidget(this);
    foundPages->setAccessibleName(QStringLiteral("Pages found"));
    foundPages->hide();

    contents = new QTreeWidget(this);
    contents->setAccessibleName(QStringLiteral("Contents"));
    contents->setHeaderHidden(true);
    contents->setRootIsDecorated(false);
    QString section;
    QTreeWidgetItem* sectionItem = nullptr;
    for (const core::HelpPage& page : core::helpPages()) {
        if (page.section != section || sectionItem == nullptr) {
            section = page.section;
            sectionItem = new QTreeWidgetItem(contents, {section});
            sectionItem->setFlags(Qt::ItemIsEnabled);
            QFont bold = sectionItem->font(0);
            bold.setBold(true);
            sectionItem->setFont(0, bold);
        }
        auto* item = new QTreeWidgetItem(sectionItem, {core::helpPageTitle(page.file)});
        item->setData(0, kPageRole, page.file);
    }
    contents->expandAll();

    browser = new QTextBrowser(this);
    browser->setAccessibleName(QStringLiteral("Help page"));
    browser->setOpenLinks(false);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(searchCaption);
    sideLayout->addWidget(searchBox);
    sideLayout->addWidget(searchResult);
    sideLayout->addWidget(foundPages, 1);
    sideLayout->addWidget(contents, 1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 650});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addWidget(contentsButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(920, 640);

    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QPushButton::setEnabled);
    connect(contentsButton, &QPushButton::clicked, this, [this] { go(core::kHelpContentsPage); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
    connect(contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr && !item->data(0, kPageRole).toString().isEmpty())
            go(item->data(0, kPageRole).toString());
    });
    connect(searchBox, &QLineEdit::textChanged, this, &HelpWindow::search);
    connect(searchBox, &QLineEdit::returnPressed, this, [this] {
        if (foundPages->count() == 0)
            return;
        {
            const QSignalBlocker quiet(foundPages);
            foundPages->setCurrentRow(0);
        }
        goToFound(foundPages->item(0)->data(kPageRole).toString());
    });
    connect(foundPages, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr)
            goToFound(item->data(kPageRole).toString());
    });
}

QString HelpWindow::page() const { return core::helpPageOf(browser->source()); }

void HelpWindow::go(const QString& page)
{
    const QString shown = core::findHelpPage(page) ? page : core::kHelpContentsPage;
    if (shown != this->page())
        browser->setSource(core::helpPageUrl(shown), QTextDocument::MarkdownResource);
}

void HelpWindow::follow(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto") {
        QDesktopServices::openUrl(link);
        return;
    }
    // Any other link is followed only to a page of the help.
    const QString page = core::helpPageOf(browser->source().resolved(link).adjusted(QUrl::RemoveFragment));
    if (!page.isEmpty())
        go(page);
}

void HelpWindow::search(const QString& typed)
{
    const bool searching = !helpSearchWords(typed).isEmpty();
    contents->setVisible(!searching);
    foundPages->setVisible(searching);
    searchResult->setVisible(searching);
    const QSignalBlocker quiet(foundPages);
    foundPages->clear();
    if (!searching)
        return;
    const std::vector<QString> found = helpPagesContaining(typed);
    for (const QString& page : found) {
        auto* item = new QListWidgetItem(core::helpPageTitle(page), foundPages);
        item->setData(kPageRole, page);
    }
    const QString words = typed.simplified();
    if (found.empty())
        searchResult->setText(QStringLiteral("No page holds \u201C%1\u201D.").arg(words));
    else if (found.size() == 1)
        searchResult->setText(QStringLiteral("1 page holds \u201C%1\u201D:").arg(words));
    else
        searchResult->setText(QStringLiteral("%1 pages hold \u201C%2\u201D:").arg(found.size()).arg(words));
}

void HelpWindow::goToFound(const QString& page)
{
    go(page);
    // The first of the words found is selected, and scrolled to.
    const QStringList words = helpSearchWords(searchBox->text());
    if (!words.isEmpty()) {
        browser->moveCursor(QTextCursor::Start);
        browser->find(words.first());
    }
}

void HelpWindow::pageShown(const QUrl& source)
{
    // The signal comes before browser->source() names the new page.
    const QString shown = core::helpPageOf(source);
    setWindowTitle(QStringLiteral("Help: %1").arg(core::helpPageTitle(shown)));
    const QSignalBlocker quietContents(contents);
    for (QTreeWidgetItemIterator it(contents); *it != nullptr; ++it)
        if ((*it)->data(0, kPageRole).toString() == shown) {
            // With its heading in sight where there is room.
            contents->scrollToItem((*it)->parent());
            contents->setCurrentItem(*it);
        }
    const QSignalBlocker quietFound(foundPages);
    for (int row = 0; row < foundPages->count(); ++row)
        if (foundPages->item(row)->data(kPageRole).toString() == shown)
            foundPages->setCurrentRow(row);
}

void HelpWindow::placeBeside(QWidget* screen)
{
    // At the right of the screen the screen in front is on, so that the screen stays in sight;
    // the frame is known once the window is shown.
    const QRect available = (screen != nullptr ? screen->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize outer = frameGeometry().size().boundedTo(available.size());
    resize(outer - frame);
    move(available.right() + 1 - outer.width(), available.top() + (available.height() - outer.height()) / 2);
}

}  // namespace brevant::ui
