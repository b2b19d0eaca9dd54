#pragma once

// The staff list's rows: every user in file order (users are not scoped by company, so neither
// is the list), each with the personnel values of the first VRSTAFF row that holds its id, blank
// where the folder has no personnel table or the user no row; and its search by last name.

#include "engine/SqlDatabase.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brevant::staff {

// The statement for the folder as it is: with or without its personnel table.
std::string staffListStatement(const std::filesystem::path& folder);

// The record of the first user in file order whose whole last name is `lastName` (without blanks
// at either end), letter case counting; nothing for a blank name or when no user has it.
std::optional<uint32_t> firstUserWithLastName(engine::SqlDatabase& folder, const QString& lastName);

}  // namespace brevant::staff
