#include "ui/common/CentredWindow.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace brevant::ui {

namespace {
class CentreOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (QWidget* over = window->parentWidget())
                window->move(over->window()->frameGeometry().center() - window->rect().center());
        }
        return false;
    }
};
}  // namespace

void keepCentredOnParent(QWidget* window) { window->installEventFilter(new CentreOnShow(window)); }

}  // namespace brevant::ui
