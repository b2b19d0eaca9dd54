#include "ui/common/FunctionKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace brevant::ui {

namespace {

class FunctionKeyFilter : public QObject {
public:
    FunctionKeyFilter(QWidget* screen, std::vector<std::pair<Qt::Key, QAbstractButton*>> keys)
        : QObject(screen), keys_(std::move(keys))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const auto& [bound, button] : keys_) {
            if (bound != key)
                continue;
            if (button->isEnabled())
                button->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<std::pair<Qt::Key, QAbstractButton*>> keys_;
};

}  // namespace

void bindFunctionKeys(QWidget* screen, std::vector<std::pair<Qt::Key, QAbstractButton*>> keys)
{
    auto* filter = new FunctionKeyFilter(screen, std::move(keys));
    screen->installEventFilter(filter);
    for (QWidget* child : screen->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

}  // namespace brevant::ui
