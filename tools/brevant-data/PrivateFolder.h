#pragma once

// A folder of the system's temporary folder that only this user can read, removed with
// everything in it when the object goes: where a backup copies a table aside, and where
// verify-backup unpacks an archive to check its tables.

#include <filesystem>

namespace brevant::tools {

class PrivateFolder {
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace brevant::tools
