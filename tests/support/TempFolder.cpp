#include "support/TempFolder.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brevant::test {

std::filesystem::path fixturesDir() { return BREVANT_FIXTURES_DIR; }

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brevant-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

const std::filesystem::path& TempFolder::copyFixtures(std::initializer_list<std::string> names) const
{
    namespace fs = std::filesystem;
    for (const auto& name : names) {
        const auto target = path_ / name;
        fs::copy_file(fixturesDir() / name, target, fs::copy_options::overwrite_existing);
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    }
    return path_;
}

void removeFilesOfStem(const std::filesystem::path& folder, std::string_view stem)
{
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string wanted = lower(std::string(stem)) + ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (lower(entry.path().filename().string()).starts_with(wanted))
            std::filesystem::remove(entry.path());
}

}  // namespace brevant::test
