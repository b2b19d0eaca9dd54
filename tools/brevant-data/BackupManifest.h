#pragma once

// The manifest of a backup archive, a text entry that lists every data file with its size and
// SHA-256, and every folder:
//
//   brevant-data backup 1
//   taken 2025-03-01T23:30:02
//   folder images
//   file 9f86d0…(64 hex digits) 4096 CLIENTS.DBF
//   file 3a7bd3… 20311 images/front.png
//   end 3
//
// Folders first, then files, each in name order. Names are relative to the data folder, with
// "/" between folders; in the archive each one is under "data/". The count on the last line is
// of the lines between it and "taken", so that a manifest cut short is told from a whole one.

#include "BackupArchive.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brevant::tools {

inline constexpr const char* kManifestEntry = "MANIFEST.txt";
inline constexpr const char* kDataFolderEntry = "data";

struct Manifest {
    std::string taken;
    std::map<std::string, FileDigest> files;  // by name
    std::vector<std::string> folders;

    std::string text() const;
    // The manifest that `text` holds, or nothing with `problem` saying why.
    static std::optional<Manifest> parse(const std::string& text, std::string& problem);
};

}  // namespace brevant::tools
