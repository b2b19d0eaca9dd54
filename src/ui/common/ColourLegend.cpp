#include "ui/common/ColourLegend.h"

#include <QLabel>

namespace brevant::ui {

QLabel* newColourLegend(const QString& caption, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFrameShape(QFrame::Box);
    return label;
}

}  // namespace brevant::ui
