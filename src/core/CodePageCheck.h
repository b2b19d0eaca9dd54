#pragma once

// Whether text can be stored in a table as it is: the characters its code page cannot hold are
// named to the user, and nothing is ever replaced or cut on the way to the file.

#include "engine/CodePage.h"
#include "engine/Table.h"

#include <QString>
#include <memory>

namespace brevant::core {

// The characters of `text` that `codePage` cannot store, separated by spaces ("" when none).
QString unstorableCharacters(const QString& text, const engine::CodePage& codePage);
// The refusal that names them.
QString unstorableMessage(const QString& characters);

// The code page of `table`, for a check that outlives the open table.
std::shared_ptr<const engine::CodePage> codePageOf(const engine::Table& table);

}  // namespace brevant::core
