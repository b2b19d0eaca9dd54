#include "ui/common/ScreenLifeCycle.h"

#include "engine/EngineError.h"
#include "ui/common/Prompts.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QWidget>

namespace brevant::ui {

ScreenLifeCycle::ScreenLifeCycle(QWidget* screen, Steps steps) : QObject(screen), screen_(screen), steps_(std::move(steps))
{
    screen->installEventFilter(this);
}

void ScreenLifeCycle::openOnce()
{
    if (tried_)
        return;
    tried_ = true;
    try {
        steps_.open();
        open_ = true;
    } catch (const engine::EngineError& e) {
        // Without its tables the screen has nothing to show: say why and close.
        if (steps_.close)
            steps_.close();
        showError(screen_, e);
        QTimer::singleShot(0, screen_, [screen = screen_] {
            if (auto* dialog = qobject_cast<QDialog*>(screen))
                dialog->reject();
            else
                screen->close();
        });
    }
}

bool ScreenLifeCycle::mayClose()
{
    if (open_ && steps_.refuseClose) {
        if (const auto refusal = steps_.refuseClose()) {
            if (refusal->isEmpty())
                beep();
            else
                refuse(screen_, *refusal);
            return false;
        }
    }
    if (open_ && steps_.close)
        steps_.close();
    open_ = false;
    tried_ = false;  // shown again, the screen opens its tables again
    return true;
}

bool ScreenLifeCycle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == screen_) {
        if (event->type() == QEvent::WindowActivate) {
            openOnce();
        } else if (event->type() == QEvent::Close && !qobject_cast<QDialog*>(screen_)) {
            // A dialog closes through done(), which calls mayClose() itself.
            if (!mayClose()) {
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brevant::ui
