#pragma once

// Working a screen's widgets as the user does, for the screen tests: showing a window until it
// is active, typing into a box, reading and moving a grid.

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace brevant::test {

// Shows `window` and waits until it is the active window.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Types into a box, replacing what it held.
inline void typeInto(QLineEdit* box, const QString& text)
{
    box->clear();
    box->setCursorPosition(0);
    // The test's key events carry only ASCII letters: others come as typed text.
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80)
            QTest::keyClick(box, letter.toLatin1());
        else
            box->insert(QString(letter));
    }
}

// Types text as a keyboard does, one key a character, whatever the character (as a keyboard
// layout or a compose key gives it).
inline void typeCharacters(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The texts of one grid column, top to bottom.
inline std::vector<QString> gridColumnTexts(const QAbstractItemView& grid, int column)
{
    std::vector<QString> texts;
    const auto* model = grid.model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.push_back(model->index(row, column).data().toString());
    return texts;
}

}  // namespace brevant::test
