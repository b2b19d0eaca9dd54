#pragma once

// How every screen shows what a save or a delete answered (core::WriteResult): nothing when it
// was written; a refusal's message, with its cause under it when it has one, and the focus put on
// the field it names (a refusal without a word shows nothing); a failure's sentence with the
// engine's words (engine::errorText) under it, or the engine's words alone in an error box when
// the model gave no sentence. The beeps are the
// screen's to choose; what it does next (its mode, its list) is up to it after the answer.

#include "core/WriteResult.h"
#include "ui/common/Prompts.h"

#include <QWidget>
#include <functional>

namespace brevant::ui {

// The widget a screen shows a model's field in, or nullptr for none.
template <class Field>
using FieldWidget = std::function<QWidget*(Field)>;

// Shows the answer; true when it was written. `kind`: the box of a screen whose refusals are
// error boxes or warnings.
template <class Field>
bool showResult(QWidget* screen, const core::WriteResult<Field>& result, const FieldWidget<Field>& fieldWidget = {},
                int beeps = 1, Prompts::Kind kind = Prompts::Kind::Information)
{
    if (result.isWritten())
        return true;
    if (result.isFailed() && result.message().isEmpty())
        showError(screen, *result.error());
    else if (!result.text().isEmpty())
        refuseWithCause(screen, result.message(), result.cause(), beeps, kind);
    if (const auto field = result.focus(); field && fieldWidget)
        if (QWidget* widget = fieldWidget(*field); widget && widget->isEnabled())
            widget->setFocus();
    return false;
}

}  // namespace brevant::ui
