// The one answer of a save or a delete: each outcome holds what it should and nothing else; a
// failure carries the engine's error itself and its words; a step's answer carries over.

#include "core/WriteResult.h"

#include <gtest/gtest.h>

using namespace brevant;
using engine::EngineError;

namespace {

enum class Field { Code, Description };
using Result = core::WriteResult<Field>;

}  // namespace

TEST(WriteResult, EachOutcomeHoldsItsOwnParts)
{
    const EngineError locked(EngineError::Kind::Locked, "/srv/shop/VRService.dbf", "record 3 is locked");
    struct Case {
        const char* name;
        Result result;
        Result::Outcome outcome;
        QString message, cause, text;
        std::optional<Field> focus;
        std::optional<uint32_t> record;
    };
    const QString lockedWords = "Another workstation is using VRService.dbf at the moment.  Try again in a moment.";
    const Case cases[] = {
        {"written", Result::written(7), Result::Outcome::Written, {}, {}, {}, {}, 7},
        {"written without a record", Result::written(), Result::Outcome::Written, {}, {}, {}, {}, {}},
        {"refused on a field", Result::refused("Please include a reason code.", Field::Code),
         Result::Outcome::Refused, "Please include a reason code.", {}, "Please include a reason code.", Field::Code,
         {}},
        {"refused with why", Result::refused("Not saved.", std::nullopt, "Another program deleted it."),
         Result::Outcome::Refused, "Not saved.", "Another program deleted it.", "Not saved.\nAnother program deleted it.",
         {}, {}},
        {"failed with the screen's words", Result::failed(locked, "The record was not saved."), Result::Outcome::Failed,
         "The record was not saved.", lockedWords, "The record was not saved.\n" + lockedWords, {}, {}},
        {"failed with the engine's words alone", Result::failed(locked), Result::Outcome::Failed, {}, lockedWords,
         lockedWords, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.outcome(), c.outcome);
        EXPECT_EQ(bool(c.result), c.outcome == Result::Outcome::Written);
        EXPECT_EQ(c.result.message(), c.message);
        EXPECT_EQ(c.result.cause(), c.cause);
        EXPECT_EQ(c.result.text(), c.text);
        EXPECT_EQ(c.result.focus(), c.focus);
        EXPECT_EQ(c.result.record(), c.record);
        EXPECT_EQ(c.result.error() != nullptr, c.outcome == Result::Outcome::Failed);
    }
    const Result failed = Result::failed(locked);
    EXPECT_EQ(failed.error()->kind(), EngineError::Kind::Locked);
    EXPECT_EQ(failed.error()->file(), locked.file());
}

TEST(WriteResult, AStepsAnswerCarriesOverWithoutItsField)
{
    const EngineError damaged(EngineError::Kind::Corrupt, "/srv/shop/VRMenu.dbf", "record 2 is cut short");
    using Step = core::WriteResult<core::NoField>;
    const Result carried = Result::from(Step::failed(damaged, "The items were not deleted."));
    EXPECT_TRUE(carried.isFailed());
    EXPECT_EQ(carried.message(), "The items were not deleted.");
    EXPECT_EQ(carried.cause(), "VRMenu.dbf: record 2 is cut short (the file is damaged)");
    ASSERT_NE(carried.error(), nullptr);
    EXPECT_EQ(carried.error()->kind(), EngineError::Kind::Corrupt);
    EXPECT_FALSE(carried.focus());
    EXPECT_TRUE(Result::from(Step::written(3)).isWritten());
    EXPECT_EQ(Result::from(Step::written(3)).record(), 3u);
    EXPECT_EQ(Result::from(Step::refused("No.")).message(), "No.");
}
