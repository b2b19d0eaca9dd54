#pragma once

// Every message box, question and beep of the program goes through here, so that tests can put
// a recorder in place of the real dialogs.

#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>

class QWidget;

namespace brevant::ui {

class Prompts {
public:
    enum class Kind { Information, Warning, Error };
    virtual ~Prompts() = default;
    virtual void message(QWidget* parent, Kind kind, const QString& text) = 0;
    // A message with its cause under it (what the table engine said went wrong). Prompts that
    // show one text show both, the cause on a line of its own.
    virtual void explain(QWidget* parent, Kind kind, const QString& text, const QString& cause)
    {
        message(parent, kind, cause.isEmpty() ? text : text + QLatin1Char('\n') + cause);
    }
    // A Yes/No question; true for Yes. Enter answers No.
    virtual bool question(QWidget* parent, const QString& text) = 0;
    // An OK/Cancel question; true for OK; Enter answers Cancel. Prompts that do not tell the two
    // kinds of question apart answer it as a Yes/No question.
    virtual bool okCancel(QWidget* parent, const QString& text) { return question(parent, text); }
    // A question answered by one of `choices` (such as "This one" and "This and the following")
    // or Cancel: the index of the choice taken, nothing for Cancel. Enter and Escape answer
    // Cancel. Prompts that cannot show choices answer Cancel.
    virtual std::optional<int> choose(QWidget* parent, const QString& text, const QStringList& choices)
    {
        (void)parent, (void)text, (void)choices;
        return std::nullopt;
    }
    // Which of `printers` to print on (the first proposed); nothing when the user cancels.
    // Prompts that cannot show a choice print nothing.
    virtual std::optional<QString> choosePrinter(QWidget* parent, const QString& text, const QStringList& printers)
    {
        (void)parent, (void)text, (void)printers;
        return std::nullopt;
    }
    virtual void beep() = 0;
};

// The prompts in use; the real dialogs unless a test replaced them.
Prompts& prompts();
// One beep or several, through the prompts in use.
void beep(int times = 1);
// How the screens refuse something: a beep (or two, where the screen gives two), then the
// message.
void refuse(QWidget* parent, const QString& message, int beeps = 1);
// The same with its cause under the message, where there is one; in an error box or a warning
// where the screen's refusals are those.
void refuseWithCause(QWidget* parent, const QString& message, const QString& cause, int beeps = 1,
                     Prompts::Kind kind = Prompts::Kind::Information);
// An error message with the text of the failure; the table engine's comes from engine::errorText.
void showError(QWidget* parent, const std::exception& error);

// Replaces the prompts (tests); returns the previous ones. Passing nullptr restores the real ones.
std::unique_ptr<Prompts> setPrompts(std::unique_ptr<Prompts> replacement);

}  // namespace brevant::ui
