#include "ui/common/FunctionKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace brevant::ui {

namespace {

using KeyActions = std::vector<std::pair<Qt::Key, std::function<void()>>>;

class FunctionKeyFilter : public QObject {
public:
    FunctionKeyFilter(QWidget* screen, KeyActions keys) : QObject(screen), keys_(std::move(keys)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const auto& [bound, action] : keys_) {
            if (bound != key)
                continue;
            action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KeyActions keys_;
};

}  // namespace

void bindFunctionKeyActions(QWidget* screen, KeyActions keys)
{
    auto* filter = new FunctionKeyFilter(screen, std::move(keys));
    screen->installEventFilter(filter);
    for (QWidget* child : screen->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

void bindFunctionKeys(QWidget* screen, std::vector<std::pair<Qt::Key, QAbstractButton*>> keys)
{
    KeyActions actions;
    for (const auto& [key, button] : keys)
        actions.emplace_back(key, [button] {
            if (button->isEnabled())
                button->click();
        });
    bindFunctionKeyActions(screen, std::move(actions));
}

}  // namespace brevant::ui
