#pragma once

// A file this process may read but not write, for as long as the object lives, as a share that
// grants reading only: its write permissions taken away and, where the tests run as root, the
// thread's power to override file permissions set aside meanwhile.

#include <filesystem>

namespace brevant::test {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    std::filesystem::path file_;
    std::filesystem::perms saved_;
    bool overrideSetAside_ = false;
};

}  // namespace brevant::test
