#pragma once

// The life of a record screen, the same for every one: its tables are opened when it is first
// activated (later activations, after a message box say, change nothing); when they cannot be
// opened the engine's message is shown and the screen closes; and a close is refused, with a
// beep and the screen's message, while its mode says so.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace brevant::ui {

class ScreenLifeCycle : public QObject {
public:
    struct Steps {
        // Opens the tables and shows the first rows; throws the engine's error when it cannot.
        std::function<void()> open;
        // Closes the tables; also run after a failed opening.
        std::function<void()> close;
        // Why the screen may not close now (adding or editing), or nothing; an empty reason
        // refuses with a beep alone.
        std::function<std::optional<QString>()> refuseClose;
    };

    // Watches `screen` (a window or a dialog) from now on.
    ScreenLifeCycle(QWidget* screen, Steps steps);

    // True between a successful opening and the close.
    bool isOpen() const { return open_; }
    // Runs the opening now if it has not run (the first activation does this).
    void openOnce();
    // For a dialog's done() or reject(): false, after refusing, while the screen may not close;
    // otherwise closes the tables and returns true.
    bool mayClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* screen_;
    Steps steps_;
    bool tried_ = false;
    bool open_ = false;
};

}  // namespace brevant::ui
