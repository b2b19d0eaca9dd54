#pragma once

// The life of a record screen, the same for every one: its tables are opened when it is first
// activated (later activations, after a message box say, change nothing unless the screen asks
// to read its tables again); when they cannot be opened the engine's message is shown and the
// screen closes; and a close is refused, in the screen's way, while its mode says so.

#include "ui/common/EditMode.h"

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace brevant::engine {
class EngineError;
}

namespace brevant::ui {

class ScreenLifeCycle : public QObject {
public:
    // How a screen refuses to close now.
    struct Refusal {
        enum class Said { WithABeep, InAnErrorBox, NotAtAll };
        // A beep, then the message unless it is empty: what most screens do. Implicit, so that a
        // screen may give just its message.
        Refusal(QString text = {}) : message(std::move(text)) {}
        // Two beeps (or more) before the message, where the screen warns harder.
        static Refusal withBeeps(QString text, int beeps)
        {
            Refusal refusal(std::move(text));
            refusal.beeps = beeps;
            return refusal;
        }
        static Refusal inAnErrorBox(QString text) { return Refusal(std::move(text), Said::InAnErrorBox); }
        // For a screen left only through its own buttons, which a close from elsewhere (Escape,
        // the window system) does not get past.
        static Refusal withoutAWord() { return Refusal({}, Said::NotAtAll); }

        QString message;
        Said said = Said::WithABeep;
        int beeps = 1;

    private:
        Refusal(QString text, Said how) : message(std::move(text)), said(how) {}
    };

    struct Steps {
        // Opens the tables and shows the first rows; throws the engine's error when it cannot.
        std::function<void()> open{};
        // Closes the tables; also run after a failed opening.
        std::function<void()> close{};
        // Why the screen may not close now (adding or editing), or nothing.
        std::function<std::optional<Refusal>()> refuseClose{};
        // Optional: reads the tables again on each later activation, for a screen that shows
        // what other programs keep writing. Screens holding an entry in progress have none. When
        // it throws the engine's error the screen says why and closes, as after a failed opening.
        std::function<void()> refresh{};
        // Optional: the screen's own sentence when its opening fails, said with a beep above the
        // engine's words; the engine's words alone in an error box otherwise.
        QString notOpened{};
    };

    // The refusal of a screen left only through its own "Exit", which browsing alone enables: a
    // close from elsewhere (Escape, the window system) is refused without a word while `mode`
    // adds or edits.
    static std::function<std::optional<Refusal>()> silentWhileEntering(const EditMode& mode);

    // Watches `screen` (a window or a dialog) from now on.
    ScreenLifeCycle(QWidget* screen, Steps steps);

    // True between a successful opening and the close.
    bool isOpen() const { return open_; }
    // Runs the opening now if it has not run (the first activation does this).
    void openOnce();
    // What an activation does: the opening the first time, the refresh step (if any) later.
    void activate();
    // For a dialog's done() or reject(): false, after refusing, while the screen may not close;
    // otherwise closes the tables and returns true.
    bool mayClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Without its tables the screen has nothing to show: closes them, says why and closes.
    void giveUp(const engine::EngineError& error, const QString& sentence = {});
    void sayWhy(const Refusal& refusal);

    QWidget* screen_;
    Steps steps_;
    bool tried_ = false;
    bool open_ = false;
};

}  // namespace brevant::ui
