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
        if (opening_)
            opening_();
        return openChildScreen(screen, std::function<void(Screen&)>([whenClosed = std::move(whenClosed),
                                                                     closed = closed_](Screen& opened) {
                                   if (whenClosed)
                                       whenClosed(opened);
                                   if (closed)
                                       closed();
                               }));
    }
    // A screen opened over the same opener another way (through a door), known as the one open.
    QDialog* remember(QDialog* screen)
    {
        opened_ = screen;
        if (screen && opening_)
            opening_();
        if (screen && closed_)
            QObject::connect(screen, &QDialog::finished, screen, closed_);
        return screen;
    }
    // What the opener does around each screen it opens (a watch it pauses meanwhile, say):
    // `opening` before the screen shows, `closed` once it has closed, after its whenClosed.
    void setWhileOpen(std::function<void()> opening, std::function<void()> closed)
    {
        opening_ = std::move(opening);
        closed_ = std::move(closed);
    }
    QDialog* opened() const { return opened_; }

private:
    const int* iCoyCode_;
    QPointer<QDialog> opened_;
    std::function<void()> opening_;
    std::function<void()> closed_;
};

}  // namespace brevant::ui
