#include "ui/common/ScreenButton.h"

#include <QPushButton>

namespace brevant::ui {

QPushButton* newScreenButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setMinimumHeight(30);
    return button;
}

}  // namespace brevant::ui
