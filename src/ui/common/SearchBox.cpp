#include "ui/common/SearchBox.h"

#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace brevant::ui {

QLineEdit* addSearchBox(QGridLayout* layout, const QString& caption, int column, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    layout->addWidget(newCaption(caption, box, parent), 0, column);
    layout->addWidget(box, 1, column);
    colourWhileFocused(box);
    return box;
}

}  // namespace brevant::ui
