#pragma once

// Files written beside the ones they replace. The side files are hidden (their names start
// with a dot), so that the other programs of the series, which look for tables by name, never
// take one for a table; a rename then puts a side file in place in one step.

#include <filesystem>
#include <string_view>

namespace brevant::engine {

// The hidden file beside `file` for one purpose: "Clients.DBF" with "packing" gives
// ".Clients.DBF.packing".
std::filesystem::path sideFile(const std::filesystem::path& file, std::string_view purpose);

// Flushes a folder's entries (created, renamed and removed files) to the disk, so that a power
// cut after it cannot undo them.
void syncFolder(const std::filesystem::path& folder);

// Removes a file that may not be there; a file that cannot be removed stays.
void removeIfThere(const std::filesystem::path& file);

// Renames `from` over `to` and flushes the folder.
void renameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames `from` to `to` in one step unless a file `to` is there already, which is then kept:
// false. Where the file system cannot refuse the step by itself, a hard link takes it.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace brevant::engine
