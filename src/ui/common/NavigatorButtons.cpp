#include "ui/common/NavigatorButtons.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace brevant::ui {

NavigatorButtons addNavigatorButtons(QWidget* bar)
{
    auto button = [bar](Qt::ArrowType arrow, const QString& text, const QString& tip) {
        auto* b = new QToolButton(bar);
        b->setText(text);
        b->setToolTip(tip);
        b->setToolButtonStyle(arrow == Qt::NoArrow ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        b->setArrowType(arrow);
        b->setMinimumSize(28, 24);
        return b;
    };
    NavigatorButtons buttons{button(Qt::NoArrow, QStringLiteral("|<"), QStringLiteral("First record")),
                             button(Qt::LeftArrow, QStringLiteral("<"), QStringLiteral("Prior record")),
                             button(Qt::RightArrow, QStringLiteral(">"), QStringLiteral("Next record")),
                             button(Qt::NoArrow, QStringLiteral(">|"), QStringLiteral("Last record"))};
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (auto* b : {buttons.first, buttons.prior, buttons.next, buttons.last})
        layout->addWidget(b);
    return buttons;
}

}  // namespace brevant::ui
