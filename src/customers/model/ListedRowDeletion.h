#pragma once

// Deleting one row of a table as a list showed it: found again only as it was listed (another
// program may have deleted it, or given its record another row), then deleted; the table opened
// for the deletion and closed after it. The contacts, the loyalty arrangements and the group
// discounts are deleted so.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"
#include "engine/EngineError.h"
#include "engine/Table.h"

#include <QString>
#include <filesystem>

namespace brevant::customers {

// `notDeleted` is the screen's sentence for a refusal or a failure, `changedMeanwhile` why a row
// no longer as listed is refused.
template <class Field>
core::WriteResult<Field> deleteListedRow(const std::filesystem::path& folder, const char* table,
                                         const data::ListedRecord& listed, const QString& notDeleted,
                                         const QString& changedMeanwhile)
{
    using Write = core::WriteResult<Field>;
    try {
        auto rows = engine::Table::open(folder, table);
        if (!data::goToListedRecord(*rows, listed))
            return Write::refused(notDeleted, std::nullopt, changedMeanwhile);
        rows->remove();
        return Write::written(listed.recno);
    } catch (const engine::EngineError& e) {
        return Write::failed(e, notDeleted);
    }
}

}  // namespace brevant::customers
