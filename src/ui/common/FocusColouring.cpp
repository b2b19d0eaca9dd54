#include "ui/common/FocusColouring.h"

#include "ui/common/ScreenColours.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace brevant::ui {

namespace {

void setBackground(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    // A drop-down list that cannot be typed into is drawn with the button colour.
    if (qobject_cast<QComboBox*>(field))
        palette.setColor(QPalette::Button, colour);
    field->setPalette(palette);
}

bool isEntryField(QWidget* widget)
{
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
           qobject_cast<QTextEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
           qobject_cast<QComboBox*>(widget);
}

// The line edit inside a date picker or an editable drop-down list is part of that field, and
// takes its colour from it.
bool isPartOfField(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    return parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent));
}

class FocusColourer : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        setBackground(static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn ? kSkyBlue : windowColour());
        return false;
    }
};

}  // namespace

void colourWhileFocused(QWidget* field)
{
    field->installEventFilter(new FocusColourer(field));
}

void colourEntryFieldsWhileFocused(QWidget* screen)
{
    auto* colourer = new FocusColourer(screen);
    for (QWidget* widget : screen->findChildren<QWidget*>())
        if (isEntryField(widget) && !isPartOfField(widget))
            widget->installEventFilter(colourer);
}

}  // namespace brevant::ui
