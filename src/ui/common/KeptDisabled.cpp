#include "ui/common/KeptDisabled.h"

#include <QAbstractButton>
#include <QEvent>

namespace brevant::ui {

namespace {

// Turns the button off again whenever the screen turns it on.
class KeptDisabled : public QObject {
public:
    explicit KeptDisabled(QAbstractButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == button_ && event->type() == QEvent::EnabledChange && button_->isEnabled())
            button_->setEnabled(false);
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
};

}  // namespace

void keepDisabled(QAbstractButton* button)
{
    button->setEnabled(false);
    button->installEventFilter(new KeptDisabled(button));
}

}  // namespace brevant::ui
