#include "ui/common/ScreenLifeCycle.h"

#include "engine/EngineError.h"
#include "engine/ErrorText.h"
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

std::function<std::optional<ScreenLifeCycle::Refusal>()> ScreenLifeCycle::silentWhileEntering(const EditMode& mode)
{
    return [&mode]() -> std::optional<Refusal> {
        if (mode.entering())
            return Refusal::withoutAWord();
        return std::nullopt;
    };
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
        giveUp(e, steps_.notOpened);
    }
}

void ScreenLifeCycle::activate()
{
    if (!open_ || !steps_.refresh) {
        openOnce();
        return;
    }
    try {
        steps_.refresh();
    } catch (const engine::EngineError& e) {
        // Said once: the screen closes, so the message box closing activates nothing again.
        open_ = false;
        giveUp(e);
    }
}

void ScreenLifeCycle::giveUp(const engine::EngineError& error, const QString& sentence)
{
    if (steps_.close)
        steps_.close();
    if (sentence.isEmpty())
        showError(screen_, error);
    else
        refuseWithCause(screen_, sentence, QString::fromStdString(engine::errorText(error)));
    QTimer::singleShot(0, screen_, [screen = screen_] {
        if (auto* dialog = qobject_cast<QDialog*>(screen))
            dialog->reject();
        else
            screen->close();
    });
}

bool ScreenLifeCycle::mayClose()
{
    if (open_ && steps_.refuseClose) {
        if (const auto refusal = steps_.refuseClose()) {
            sayWhy(*refusal);
            return false;
        }
    }
    if (open_ && steps_.close)
        steps_.close();
    open_ = false;
    return true;
}

void ScreenLifeCycle::sayWhy(const Refusal& refusal)
{
    switch (refusal.said) {
    case Refusal::Said::WithABeep:
        if (refusal.message.isEmpty())
            beep(refusal.beeps);
        else
            refuse(screen_, refusal.message, refusal.beeps);
        break;
    case Refusal::Said::InAnErrorBox:
        prompts().message(screen_, Prompts::Kind::Error, refusal.message);
        break;
    case Refusal::Said::NotAtAll:
        break;
    }
}

bool ScreenLifeCycle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == screen_) {
        if (event->type() == QEvent::WindowActivate) {
            activate();
        } else if (event->type() == QEvent::Show && !event->spontaneous() && !open_) {
            // Shown again, the screen opens its tables again. Not on closing: an activation
            // that arrives after a failed opening has closed the screen must not try again.
            tried_ = false;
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
