#include "ui/common/Prompts.h"

#include "core/ApplicationTitle.h"
#include "engine/ErrorText.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace brevant::ui {

namespace {

class DialogPrompts : public Prompts {
public:
    void message(QWidget* parent, Kind kind, const QString& text) override
    {
        switch (kind) {
        case Kind::Information: QMessageBox::information(parent, core::kApplicationTitle, text); break;
        case Kind::Warning: QMessageBox::warning(parent, core::kApplicationTitle, text); break;
        case Kind::Error: QMessageBox::critical(parent, core::kApplicationTitle, text); break;
        }
    }
    void explain(QWidget* parent, Kind kind, const QString& text, const QString& cause) override
    {
        if (cause.isEmpty()) {
            message(parent, kind, text);
            return;
        }
        const QMessageBox::Icon icon = kind == Kind::Information ? QMessageBox::Information
                                       : kind == Kind::Warning   ? QMessageBox::Warning
                                                                 : QMessageBox::Critical;
        QMessageBox box(icon, core::kApplicationTitle, text, QMessageBox::Ok, parent);
        box.setInformativeText(cause);
        box.exec();
    }
    // Questions ask before deleting or clearing: Enter takes the answer that changes nothing.
    bool question(QWidget* parent, const QString& text) override
    {
        return QMessageBox::question(parent, core::kApplicationTitle, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    bool okCancel(QWidget* parent, const QString& text) override
    {
        return QMessageBox::question(parent, core::kApplicationTitle, text, QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Ok;
    }
    std::optional<int> choose(QWidget* parent, const QString& text, const QStringList& choices) override
    {
        QMessageBox box(QMessageBox::Question, core::kApplicationTitle, text, QMessageBox::NoButton, parent);
        std::vector<QAbstractButton*> buttons;
        for (const QString& choice : choices)
            buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
        QAbstractButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(static_cast<QPushButton*>(cancel));
        box.setEscapeButton(cancel);
        box.exec();
        const auto taken = std::find(buttons.begin(), buttons.end(), box.clickedButton());
        return taken == buttons.end() ? std::nullopt : std::optional(int(taken - buttons.begin()));
    }
    std::optional<QString> choosePrinter(QWidget* parent, const QString& text, const QStringList& printers) override
    {
        bool chosen = false;
        const QString printer =
            QInputDialog::getItem(parent, core::kApplicationTitle, text, printers, 0, false, &chosen);
        return chosen && !printer.isEmpty() ? std::optional(printer) : std::nullopt;
    }
    void beep() override { QApplication::beep(); }
};

std::unique_ptr<Prompts>& current()
{
    static std::unique_ptr<Prompts> prompts = std::make_unique<DialogPrompts>();
    return prompts;
}

}  // namespace

Prompts& prompts() { return *current(); }

void beep(int times)
{
    for (int i = 0; i < times; ++i)
        prompts().beep();
}

void refuse(QWidget* parent, const QString& message, int beeps)
{
    beep(beeps);
    prompts().message(parent, Prompts::Kind::Information, message);
}

void refuseWithCause(QWidget* parent, const QString& message, const QString& cause, int beeps, Prompts::Kind kind)
{
    beep(beeps);
    prompts().explain(parent, kind, message, cause);
}

void showError(QWidget* parent, const std::exception& error)
{
    const auto* engineError = dynamic_cast<const engine::EngineError*>(&error);
    const std::string text = engineError ? engine::errorText(*engineError) : std::string(error.what());
    prompts().message(parent, Prompts::Kind::Error, QString::fromStdString(text));
}

std::unique_ptr<Prompts> setPrompts(std::unique_ptr<Prompts> replacement)
{
    auto previous = std::move(current());
    current() = replacement ? std::move(replacement) : std::make_unique<DialogPrompts>();
    return previous;
}

}  // namespace brevant::ui
