#pragma once

// Data folders come from Windows, where "Clients.DBF" and "clients.dbf" name the same file.
// Every lookup of a table, memo or index file in a folder goes through here.

#include <filesystem>
#include <optional>
#include <string_view>

namespace brevant::engine {

// The file in `folder` whose name equals `name` without regard to letter case (an exact match
// wins), or nothing.
std::optional<std::filesystem::path> findFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name);

// True when `folder` holds a file of that name, in any letter case.
bool fileExistsIgnoringCase(const std::filesystem::path& folder, std::string_view name);

// The companion file of a table with another extension (".fpt", ".cdx"), found in any letter
// case, or nothing.
std::optional<std::filesystem::path> findCompanionFile(const std::filesystem::path& tableFile,
                                                       std::string_view extension);

// `name` with ".dbf" added when it has no extension.
std::string withTableExtension(std::string_view name);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace brevant::engine
