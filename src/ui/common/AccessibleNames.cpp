#include "ui/common/AccessibleNames.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>

namespace brevant::ui {

QString nameOfCaption(const QString& caption)
{
    QString name = caption;
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    name.remove(QStringLiteral("[*]"));
    name = name.trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    return name;
}

void nameFieldsByTheirCaptions(QWidget* screen)
{
    // A tick box or option is named by its own text, without its marks.
    for (QAbstractButton* box : screen->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box)) && box->accessibleName().isEmpty())
            box->setAccessibleName(nameOfCaption(box->text()));
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        if (field && field->accessibleName().isEmpty())
            field->setAccessibleName(nameOfCaption(label->text()));
    }
}

QLabel* newCaption(const QString& caption, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    return label;
}

void nameGrid(QAbstractItemView* grid, const QString& list) { grid->setAccessibleName(list); }

}  // namespace brevant::ui
