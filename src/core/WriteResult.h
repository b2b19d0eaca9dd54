#pragma once

// What every save and delete of a model answers: written (with the record written, where there
// is one), refused by a rule (the message, the field to put the focus on, named by the model's
// own enum, and why, where there is more to say), or failed in the table engine (its error
// itself, whose words reach the user). The answer carries no screen decision: what a screen does
// about it (its beeps, the mode it goes to) is the screen's, and ui::showResult shows it.

#include "engine/EngineError.h"
#include "engine/ErrorText.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace brevant::core {

// For a write whose refusals name no field.
enum class NoField {};

template <class Field>
class WriteResult {
public:
    enum class Outcome { Written, Refused, Failed };

    static WriteResult written(std::optional<uint32_t> record = std::nullopt)
    {
        WriteResult result(Outcome::Written);
        result.record_ = record;
        return result;
    }
    // `cause`: why, where the message alone does not say it (another program changed the record).
    static WriteResult refused(QString message, std::optional<Field> focus = std::nullopt, QString cause = {})
    {
        WriteResult result(Outcome::Refused);
        result.message_ = std::move(message);
        result.focus_ = focus;
        result.cause_ = std::move(cause);
        return result;
    }
    // `whatFailed`: what was not done, in the screen's words ("The record was not saved."); the
    // engine's own words follow it as the cause.
    static WriteResult failed(engine::EngineError error, QString whatFailed = {})
    {
        WriteResult result(Outcome::Failed);
        result.message_ = std::move(whatFailed);
        result.cause_ = QString::fromStdString(engine::errorText(error));
        result.error_.emplace(std::move(error));
        return result;
    }
    // The same refusal or failure from a write whose fields are named otherwise (a step of this
    // one); its field, if any, is not carried over.
    template <class Other>
    static WriteResult from(const WriteResult<Other>& other)
    {
        WriteResult result(Outcome(int(other.outcome())));
        result.record_ = other.record();
        result.message_ = other.message();
        result.cause_ = other.cause();
        if (other.error())
            result.error_.emplace(*other.error());
        return result;
    }

    Outcome outcome() const { return outcome_; }
    bool isWritten() const { return outcome_ == Outcome::Written; }
    bool isRefused() const { return outcome_ == Outcome::Refused; }
    bool isFailed() const { return outcome_ == Outcome::Failed; }
    explicit operator bool() const { return isWritten(); }

    // The record written, where the write says which.
    std::optional<uint32_t> record() const { return record_; }
    // A refusal's message, or what a failure did not do; empty when written.
    const QString& message() const { return message_; }
    // Why: a failure's engine words (engine::errorText), a refusal's explanation if it has one.
    const QString& cause() const { return cause_; }
    std::optional<Field> focus() const { return focus_; }
    // The engine's error of a failure; nullptr otherwise.
    const engine::EngineError* error() const { return error_ ? &*error_ : nullptr; }
    // The message and the cause, each on its own line, as one text.
    QString text() const
    {
        if (message_.isEmpty())
            return cause_;
        return cause_.isEmpty() ? message_ : message_ + QLatin1Char('\n') + cause_;
    }

private:
    explicit WriteResult(Outcome outcome) : outcome_(outcome) {}

    Outcome outcome_;
    std::optional<uint32_t> record_;
    QString message_;
    QString cause_;
    std::optional<Field> focus_;
    std::optional<engine::EngineError> error_;
};

}  // namespace brevant::core
