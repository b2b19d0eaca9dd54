#pragma once

// What a test expects of a write's answer (core::WriteResult): its outcome, its message, the
// engine's words or the refusal's reason, the field it names and, for a failure, the kind of the
// engine's error.

#include "core/WriteResult.h"

#include <gtest/gtest.h>

#include <optional>

namespace brevant::test {

// One case of a table of refused and failed writes: what stands in the way (another
// workstation's hold, a read-only file, nothing), the write, and the answer it must give.
template <class Obstacle, class Write, class Outcome, class Field>
struct WriteCase {
    const char* name;
    Obstacle obstacle;
    Write write;
    Outcome outcome;
    QString message;
    QString cause;
    std::optional<Field> focus;
    std::optional<engine::EngineError::Kind> kind;
};

template <class Field>
void expectWriteResult(const core::WriteResult<Field>& result, typename core::WriteResult<Field>::Outcome outcome,
                       const QString& message, const QString& cause = {}, std::optional<Field> focus = std::nullopt,
                       std::optional<engine::EngineError::Kind> kind = std::nullopt)
{
    EXPECT_EQ(result.outcome(), outcome);
    EXPECT_EQ(result.message(), message) << result.message().toStdString();
    EXPECT_EQ(result.cause(), cause) << result.cause().toStdString();
    EXPECT_EQ(result.focus(), focus);
    EXPECT_EQ(result.error() ? std::optional(result.error()->kind()) : std::nullopt, kind);
}

// The same for a check: a refusal with its message and field, or nothing when `message` is empty.
template <class Field>
void expectRefusal(const std::optional<core::WriteResult<Field>>& refusal, const QString& message,
                   std::optional<Field> focus)
{
    if (message.isEmpty()) {
        EXPECT_FALSE(refusal) << refusal->message().toStdString();
        return;
    }
    ASSERT_TRUE(refusal) << message.toStdString();
    expectWriteResult(*refusal, core::WriteResult<Field>::Outcome::Refused, message, {}, focus);
}

}  // namespace brevant::test
