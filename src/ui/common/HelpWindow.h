#pragma once

// The program's own help: its pages (core/HelpPages.h) in one window that every F1 reuses, with
// the contents, a search over the pages, and Back and Forward through the pages seen. It stays
// open beside the screens, and is usable while a screen that holds every other window off (a
// modal screen) is in front: each F1 hands it to the screen it was pressed on. Links between
// pages are followed; web and mail links go to the desktop's browser or mail program, and any
// other link is ignored. Escape closes it.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace brevant::ui {

class HelpWindow : public QDialog {
public:
    // Shows `page` in the one help window (made the first time), in front of `screen`.
    static HelpWindow* showPage(QWidget* screen, const QString& page);
    // The one help window; nullptr until the first showPage().
    static HelpWindow* current();

    // The page shown (its file name).
    QString page() const;

    QPushButton* backButton;
    QPushButton* forwardButton;
    QPushButton* contentsButton;
    QPushButton* closeButton;
    QLineEdit* searchBox;
    QLabel* searchResult;
    QListWidget* foundPages;  // what the search found, in place of the contents while it has words
    QTreeWidget* contents;
    QTextBrowser* browser;

private:
    HelpWindow();
    void go(const QString& page);
    void follow(const QUrl& link);
    void search(const QString& typed);
    void goToFound(const QString& page);
    void pageShown(const QUrl& source);
    void placeBeside(QWidget* screen);
};

}  // namespace brevant::ui
