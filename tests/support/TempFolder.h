#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brevant::test {

// A fresh folder that is removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Copies the named files of the Visual FoxPro fixtures in, writable; returns the folder.
    const std::filesystem::path& copyFixtures(std::initializer_list<std::string> names) const;

private:
    std::filesystem::path path_;
};

std::filesystem::path fixturesDir();

// The whole contents of a file, to compare before and after an operation.
std::string fileBytes(const std::filesystem::path& file);
// Writes `bytes` as the whole file, creating or replacing it; throws when it cannot.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
// Removes the files of `folder` named `stem` with any extension, in any letter case (a table
// with its memo and index files), as when a data folder lacks one of its optional tables.
void removeFilesOfStem(const std::filesystem::path& folder, std::string_view stem);

}  // namespace brevant::test
