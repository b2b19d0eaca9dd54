// Every way out of every screen: its own button ("Back", "Exit", "Close", or "Cancel" where that
// is how the screen is left), Escape and the window's close request, while browsing and, where
// the screen adds or edits, while it adds and while it edits. Each screen is opened as the
// program opens it (over an opener, deleted once closed), so that a screen that uses what it has
// freed ends the test; the sanitizer build of ./test names the fault.

#include "EveryScreen.h"

#include "bookings/screens/TVRPOSBookingsForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <map>
#include <gtest/gtest.h>

namespace bt = brevant::test;

namespace brevant::test {
namespace {

enum class Way { Button, Escape, CloseRequest };

const char* nameOf(Way way)
{
    switch (way) {
    case Way::Button: return "its button";
    case Way::Escape: return "Escape";
    case Way::CloseRequest: return "the window's close request";
    }
    return "";
}

QString plainText(const QAbstractButton* button) { return button->text().remove(u'&').trimmed(); }

QAbstractButton* enabledButton(QWidget& screen, const std::function<bool(const QString&)>& wanted)
{
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && wanted(plainText(button)))
            return button;
    return nullptr;
}

// The button that leaves the screen: "Back", "Exit" or "Close" where it has one, else "Cancel"
// (the pickers').
QAbstractButton* wayOutButton(QWidget& screen)
{
    if (auto* button = enabledButton(screen, [](const QString& text) {
            return text == u"Back" || text == u"Exit" || text == u"Close" || text.startsWith(u"Exit ") ||
                   text.startsWith(u"Close ");
        }))
        return button;
    return enabledButton(screen, [](const QString& text) { return text == u"Cancel"; });
}

enum class Entry { None, Adding, Editing };

const char* nameOf(Entry entry) { return entry == Entry::Adding ? "adding" : entry == Entry::Editing ? "editing" : "browsing"; }

// Starts adding ("New", "Add") or editing ("Edit") on a screen that does; false on one that
// does not.
bool startEntry(QWidget& screen, Entry entry)
{
    const auto named = [](const QString& text, const QString& word) { return text == word || text.startsWith(word + u' '); };
    QAbstractButton* start = enabledButton(screen, [&](const QString& text) {
        return entry == Entry::Adding ? named(text, QStringLiteral("New")) || named(text, QStringLiteral("Add"))
                                      : named(text, QStringLiteral("Edit"));
    });
    if (start == nullptr)
        return false;
    start->click();
    QApplication::processEvents();
    return true;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Leaves `screen` one way; true when a way of that kind was there to take.
bool leave(QWidget& screen, Way way)
{
    switch (way) {
    case Way::Button:
        if (QAbstractButton* button = wayOutButton(screen)) {
            button->click();
            return true;
        }
        return false;
    case Way::Escape:
        QTest::keyClick(screen.focusWidget() ? screen.focusWidget() : &screen, Qt::Key_Escape);
        return true;
    case Way::CloseRequest:
        screen.close();
        return true;
    }
    return false;
}

struct Outcome {
    bool wayThere = false;
    bool closed = false;
};

// Opens the screen over an opener as the program does, optionally starts an entry, and leaves it.
Outcome openAndLeave(std::unique_ptr<QWidget> made, QWidget& opener, Way way, Entry entry, bool* couldEnter = nullptr)
{
    QWidget* screen = made.release();
    screen->setParent(&opener, screen->windowFlags() | Qt::Window);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> alive = screen;
    if (auto* dialog = qobject_cast<QDialog*>(screen))
        dialog->open();
    EveryScreenTest::showAndActivate(*screen);
    if (entry != Entry::None) {
        const bool added = alive && startEntry(*screen, entry);
        if (couldEnter != nullptr)
            *couldEnter = added;
        if (!added) {
            delete alive.data();
            return {};
        }
    }
    Outcome outcome;
    if (alive) {
        outcome.wayThere = leave(*screen, way);
        flushDeletes();
    }
    outcome.closed = alive.isNull() || !alive->isVisible();
    // What was refused closes with its opener, as when the program ends.
    delete alive.data();
    flushDeletes();
    return outcome;
}

// The ways that a screen refuses by design while browsing: a way out it does not offer.
struct KeptOpen {
    const char* screen;
    Way way;
    const char* why;
};
const KeptOpen kKeptOpen[] = {
    {"services list", Way::Escape, "left through \"Select\" or \"Cancel\" only"},
    {"security log", Way::Escape, "left by \"Exit\" only"},
    {"e-mail", Way::Escape, "no close box: left by \"Exit\" or a successful send"},
    {"e-mail", Way::CloseRequest, "no close box: left by \"Exit\" or a successful send"},
};

const KeptOpen* keptOpen(const char* screen, Way way)
{
    for (const KeptOpen& kept : kKeptOpen)
        if (std::string(kept.screen) == screen && kept.way == way)
            return &kept;
    return nullptr;
}

using EveryWayOut = EveryScreenTest;

TEST_F(EveryWayOut, EveryScreenLeftEveryWayWhileBrowsingClosesAndFreesIt)
{
    QWidget opener;
    opener.show();
    for (auto& screen : screens()) {
        for (Way way : {Way::Button, Way::Escape, Way::CloseRequest}) {
            SCOPED_TRACE(std::string(screen.name) + ", left by " + nameOf(way));
            auto made = screen.make();
            const bool dialog = qobject_cast<QDialog*>(made.get()) != nullptr;
            // "Exit" on the e-mail screen asks first whether to close without sending.
            prompts->answers = {true};
            const Outcome outcome = openAndLeave(std::move(made), opener, way, Entry::None);
            prompts->answers.clear();
            if (way == Way::Button && !outcome.wayThere)
                continue;  // a window without a button of its own (the picture file picker's are the dialog's)
            // Escape closes a dialog; the main window ignores it.
            if (way == Way::Escape && !dialog)
                continue;
            if (const KeptOpen* kept = keptOpen(screen.name, way))
                EXPECT_FALSE(outcome.closed) << kept->why;
            else
                EXPECT_TRUE(outcome.closed);
        }
    }
}

TEST_F(EveryWayOut, EveryScreenLeftEveryWayWhileAddingOrEditingEndsWithoutAFault)
{
    QWidget opener;
    opener.show();
    std::map<Entry, int> screensThatEnter;
    for (auto& screen : screens()) {
        for (Entry entry : {Entry::Adding, Entry::Editing}) {
            for (Way way : {Way::Button, Way::Escape, Way::CloseRequest}) {
                SCOPED_TRACE(std::string(screen.name) + ", " + nameOf(entry) + ", left by " + nameOf(way));
                bool couldEnter = false;
                openAndLeave(screen.make(), opener, way, entry, &couldEnter);
                if (!couldEnter)
                    break;
                screensThatEnter[entry] += way == Way::Button;
            }
            prompts->shown.clear();
        }
    }
    EXPECT_GE(screensThatEnter[Entry::Adding], 8);
    EXPECT_GE(screensThatEnter[Entry::Editing], 7);
}

TEST_F(EveryWayOut, TheBookingsScreenLeftEveryWayBrowsingAddingAndEditing)
{
    QWidget opener;
    opener.show();
    auto make = [this] {
        auto form = std::make_unique<bookings::TVRPOSBookingsForm>(data(), settings());
        form->iCoyCode = 1;
        return form;
    };
    for (Way way : {Way::Button, Way::CloseRequest}) {
        SCOPED_TRACE(std::string("browsing, left by ") + nameOf(way));
        EXPECT_TRUE(openAndLeave(make(), opener, way, Entry::None).closed);
    }
    for (Entry entry : {Entry::Adding, Entry::Editing}) {
        for (Way way : {Way::Button, Way::Escape, Way::CloseRequest}) {
            SCOPED_TRACE(std::string(nameOf(entry)) + ", left by " + nameOf(way));
            bool couldEnter = false;
            const Outcome outcome = openAndLeave(make(), opener, way, entry, &couldEnter);
            EXPECT_TRUE(couldEnter);
            // "Back" is disabled during an entry; Escape cancels it; a close is refused.
            EXPECT_FALSE(outcome.closed);
        }
    }
}

}  // namespace
}  // namespace brevant::test
