#pragma once

// The program's own help: one Markdown page per screen (docs/help, compiled into the program
// as the resources under ":/help"), listed here in the order of the contents, under the
// heading each is listed under. A page's title is its first heading. Some pages are also a
// topic of a shop's own compiled help file (the `[Help] File=` setting), by its context number.

#include <QString>
#include <QUrl>
#include <vector>

namespace brevant::core {

struct HelpPage {
    QString file;     // the page's file name under docs/help, e.g. "bookings-screen.md"
    QString section;  // the heading of the contents it is listed under
    int context = 0;  // its topic in a shop's own help file; 0 when that file has none for it
};

// The page that the contents start with.
inline const QString kHelpContentsPage = QStringLiteral("index.md");

// Every page, in the order of the contents.
const std::vector<HelpPage>& helpPages();
// The page of that file name; nullptr when there is none.
const HelpPage* findHelpPage(const QString& file);

// Where the page is in the program's resources ("qrc:/help/index.md"), and its file name back
// from such an address (empty for one that is no page's).
QUrl helpPageUrl(const QString& file);
QString helpPageOf(const QUrl& url);

// The page's Markdown text, and its title (the text of its first heading).
QString helpPageText(const QString& file);
QString helpPageTitle(const QString& file);

}  // namespace brevant::core
