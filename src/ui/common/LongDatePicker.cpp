#include "ui/common/LongDatePicker.h"

#include <QDateEdit>
#include <QLocale>

namespace brevant::ui {

QDateEdit* newLongDatePicker(QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    return picker;
}

}  // namespace brevant::ui
