#include "ui/common/DetachedOnDestruction.h"

#include <QWidget>

namespace brevant::ui {

void detachFromItsParts(QWidget* screen)
{
    for (QObject* part : screen->findChildren<QObject*>())
        part->disconnect(screen);
}

}  // namespace brevant::ui
