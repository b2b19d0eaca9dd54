#pragma once

// How a pack puts its new files in place. A packed table replaces up to three files (table,
// memo, index), and no rename replaces three at once; so before the first rename a hidden
// marker beside the table names the packed files, and it is flushed to the disk. From then on
// the pack counts as done: if the renames are cut short (a killed process, a power cut), the
// next open of the table, or `brevant-data repair`, renames the rest. Without a marker there is
// nothing to finish; a marker cut short itself was written before any rename and is undone.
// The folder so holds, to every reader of this engine, either all the old files or all the new.

#include <filesystem>
#include <vector>

namespace brevant::engine {

struct PackedFile {
    std::filesystem::path packed;    // the new file, beside the original
    std::filesystem::path original;  // the file it replaces
};

// Renames each packed file over its original, all or nothing as above. Every packed file must
// already be flushed.
void putPackedFilesInPlace(const std::filesystem::path& table, const std::vector<PackedFile>& files);

enum class PackRecovery { Nothing, Finished, Undone };

// True when a pack of `table` stopped before all its files were in place.
bool packInterrupted(const std::filesystem::path& table);

// Finishes or undoes an interrupted pack of `table`, under the table's exclusive use. Throws
// Locked when another user has the table open for exclusive use (a pack under way).
PackRecovery finishInterruptedPack(const std::filesystem::path& table);

// The hidden files a pack writes beside a table's file before they are put in place.
std::filesystem::path packingFile(const std::filesystem::path& file);

}  // namespace brevant::engine
