#include "ui/common/LimitedTextBox.h"

#include <QKeyEvent>
#include <QMimeData>

namespace brevant::ui {

int LimitedTextBox::room() const
{
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    return maxLength_ - (document()->characterCount() - 1 - selected);
}

void LimitedTextBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == QLatin1Char('\r')) &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (inserts && room() < int(typed.size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    insertPlainText(source->text().left(std::max(0, room())));
}

}  // namespace brevant::ui
