#pragma once

// The customer's picture path in its CLIENTS row (PHOTOLOC): read by the picture screen and
// written by the customer screen when the picture screen reports a change.

#include "core/WriteResult.h"
#include "engine/Table.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::customers {

// Why PHOTOLOC of `clients` cannot hold `path` as it is (too long, or characters its code page
// lacks), or nothing when it can. A path is never stored cut short.
std::optional<QString> photoLocRefusal(const engine::Table& clients, const QString& path);

using PictureWrite = core::WriteResult<core::NoField>;

inline const QString kPictureNotStored = QStringLiteral("The picture could not be stored with the customer.");
inline const QString kCustomerGone = QStringLiteral("Another workstation has deleted this customer since it was listed.");

// Writes `path` ("" for no picture) into PHOTOLOC of the customer's CLIENTS row in
// `dataFolder`, changing no other column. Refused when the path does not fit or the customer
// has no row; failed with the engine's words when the table refuses the write (another
// workstation holding the row, say).
PictureWrite storeCustomerPicture(const std::filesystem::path& dataFolder, const QString& clientCoy, const QString& path);

}  // namespace brevant::customers
