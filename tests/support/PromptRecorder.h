#pragma once

// Stands in for the program's message boxes, questions and beeps: records each one and answers
// questions from a script.

#include "ui/common/Prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace brevant::test {

class PromptRecorder : public ui::Prompts {
public:
    struct Shown {
        std::string kind;  // "information", "warning", "error", "question", "choice", "printer" or "beep"
        std::string text;
        std::string cause{};  // what the engine said went wrong, shown under the text
    };

    void message(QWidget*, Kind kind, const QString& text) override
    {
        shown.push_back({kind == Kind::Information ? "information" : kind == Kind::Warning ? "warning" : "error",
                         text.toStdString()});
    }
    void explain(QWidget* parent, Kind kind, const QString& text, const QString& cause) override
    {
        message(parent, kind, text);
        shown.back().cause = cause.toStdString();
    }
    bool question(QWidget*, const QString& text) override
    {
        shown.push_back({"question", text.toStdString()});
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<int> choose(QWidget*, const QString& text, const QStringList& choices) override
    {
        shown.push_back({"choice", text.toStdString()});
        offeredChoices = choices;
        if (choiceAnswers.empty())
            return std::nullopt;
        const int taken = int(choices.indexOf(choiceAnswers.front()));
        choiceAnswers.pop_front();
        return taken >= 0 ? std::optional(taken) : std::nullopt;
    }
    std::optional<QString> choosePrinter(QWidget*, const QString& text, const QStringList& printers) override
    {
        shown.push_back({"printer", text.toStdString()});
        offeredPrinters = printers;
        if (printerAnswers.empty())
            return std::nullopt;
        const QString answer = printerAnswers.front();
        printerAnswers.pop_front();
        return answer.isEmpty() ? std::nullopt : std::optional(answer);
    }
    void beep() override { shown.push_back({"beep", ""}); }

    // The texts shown, in order, a beep as "beep".
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        for (const Shown& s : shown)
            all.push_back(s.kind == "beep" ? "beep" : s.text);
        return all;
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;  // the replies to the next questions, Yes = true
    std::deque<QString> choiceAnswers;   // the choices taken at the next questions with choices, "" = Cancel
    QStringList offeredChoices;          // what the last of them offered
    std::deque<QString> printerAnswers;  // the printers chosen at the next printer choices, "" = Cancel
    QStringList offeredPrinters;         // what the last printer choice offered
};

// Puts a recorder in place of the real prompts for one scope.
class ScopedPromptRecorder {
public:
    ScopedPromptRecorder()
    {
        auto owned = std::make_unique<PromptRecorder>();
        recorder_ = owned.get();
        ui::setPrompts(std::move(owned));
    }
    ~ScopedPromptRecorder() { ui::setPrompts(nullptr); }
    PromptRecorder& operator*() { return *recorder_; }
    PromptRecorder* operator->() { return recorder_; }

private:
    PromptRecorder* recorder_;
};

}  // namespace brevant::test
