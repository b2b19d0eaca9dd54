#include "ui/common/LimitedTextBox.h"

#include "engine/CodePage.h"
#include "core/CodePageCheck.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/Prompts.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace brevant::ui {

LimitedTextBox::LimitedTextBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), maxLength_(maxLength)
{
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        lastChangeEnd_ = position + added;
        lastChangeAdded_ = added;
    });
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedTextBox::cutWhatWentPastTheLimit);
}

LimitedTextBox::~LimitedTextBox() = default;

bool LimitedTextBox::event(QEvent* event)
{
    const QScopedValueRollback<bool> user(userInput_, true);
    return QPlainTextEdit::event(event);
}

bool LimitedTextBox::viewportEvent(QEvent* event)
{
    const QScopedValueRollback<bool> user(userInput_, true);
    return QPlainTextEdit::viewportEvent(event);
}

int LimitedTextBox::room() const
{
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    return maxLength_ - (document()->characterCount() - 1 - selected);
}

bool LimitedTextBox::refusesUnstorable(const QString& text)
{
    if (!codePage_)
        return false;
    const QString missing = core::unstorableCharacters(text, *codePage_);
    if (missing.isEmpty())
        return false;
    refuse(this, core::unstorableMessage(missing));
    return true;
}

void LimitedTextBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == QLatin1Char('\r')) &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (inserts && (room() < int(typed.size()) || refusesUnstorable(typed))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && refusesUnstorable(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void LimitedTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText() || refusesUnstorable(source->text()))
        return;
    insertPlainText(source->text().left(std::max(0, room())));
}

void LimitedTextBox::cutWhatWentPastTheLimit()
{
    // Only the user's edits are cut: they come with the box's own events.
    if (cutting_ || !userInput_ || lastChangeAdded_ <= 0)
        return;
    const int excess = document()->characterCount() - 1 - maxLength_;
    if (excess <= 0)
        return;
    const QScopedValueRollback<bool> guard(cutting_, true);
    // The document may count its closing paragraph mark in a change; it is never cut.
    const int end = std::min(lastChangeEnd_, document()->characterCount() - 1);
    const int cut = std::min(excess, lastChangeAdded_);
    QTextCursor cursor(document());
    cursor.setPosition(std::max(0, end - cut));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace brevant::ui
