#pragma once

// A screen opened from another one: window-modal over its opener, freed once it has closed, and
// what the opener reads from it taken before it goes.

#include <QDialog>
#include <functional>

namespace brevant::ui {

template <class Screen>
Screen* openChildScreen(Screen* screen, std::function<void(Screen&)> whenClosed = {})
{
    QObject::connect(screen, &QDialog::finished, screen, [screen, whenClosed = std::move(whenClosed)] {
        if (whenClosed)
            whenClosed(*screen);
        screen->deleteLater();
    });
    screen->open();
    return screen;
}

}  // namespace brevant::ui
