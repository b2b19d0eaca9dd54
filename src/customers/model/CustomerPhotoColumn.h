#pragma once

// The customer's picture path in its CLIENTS row (PHOTOLOC): read by the picture screen and
// written by the customer screen when the picture screen reports a change.

#include "engine/Table.h"

#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::customers {

// Why PHOTOLOC of `clients` cannot hold `path` as it is (too long, or characters its code page
// lacks), or nothing when it can. A path is never stored cut short.
std::optional<QString> photoLocRefusal(const engine::Table& clients, const QString& path);

// Writes `path` ("" for no picture) into PHOTOLOC of the customer's CLIENTS row in
// `dataFolder`, changing no other column. False when the customer has no row, the path does
// not fit, or the table refused the write (another workstation holding the row, say).
bool storeCustomerPicture(const std::filesystem::path& dataFolder, const QString& clientCoy, const QString& path);

}  // namespace brevant::customers
