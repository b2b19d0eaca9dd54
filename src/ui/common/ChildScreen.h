#pragma once

// A screen opened from another one: window-modal over its opener, freed once it has closed, and
// what the opener reads from it taken before it goes.

#include <QDialog>
#include <QPointer>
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

// The screens a company's screen opens: each given the company, and the one still open known
// (for the screen's tests, which work it as the user would).
class ChildScreens {
public:
    explicit ChildScreens(const int* iCoyCode) : iCoyCode_(iCoyCode) {}

    template <class Screen>
    Screen* open(Screen* screen, std::function<void(Screen&)> whenClosed = {})
    {
        if constexpr (requires { screen->iCoyCode; })
            screen->iCoyCode = *iCoyCode_;
        opened_ = screen;
        return openChildScreen(screen, std::move(whenClosed));
    }
    // A screen opened over the same opener another way (through a door), known as the one open.
    QDialog* remember(QDialog* screen)
    {
        opened_ = screen;
        return screen;
    }
    QDialog* opened() const { return opened_; }

private:
    const int* iCoyCode_;
    QPointer<QDialog> opened_;
};

}  // namespace brevant::ui
