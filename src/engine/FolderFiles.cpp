#include "engine/FolderFiles.h"

#include <cctype>
#include <string>
#include <system_error>

namespace brevant::engine {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<std::filesystem::path> findFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name)
{
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    std::error_code ec;
    const auto exact = folder / std::string(name);
    if (std::filesystem::is_regular_file(exact, ec))
        return exact;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return std::nullopt;
    for (const auto& entry : it) {
        const auto entryName = entry.path().filename().string();
        if (equalsIgnoringCase(entryName, name) && entry.is_regular_file(ec))
            return entry.path();
    }
    return std::nullopt;
}

bool fileExistsIgnoringCase(const std::filesystem::path& folder, std::string_view name)
{
    return findFileIgnoringCase(folder, name).has_value();
}

std::optional<std::filesystem::path> findCompanionFile(const std::filesystem::path& tableFile,
                                                       std::string_view extension)
{
    const auto stem = tableFile.stem().string();
    return findFileIgnoringCase(tableFile.parent_path().empty() ? "." : tableFile.parent_path(),
                                stem + std::string(extension));
}

std::string withTableExtension(std::string_view name)
{
    std::string result(name);
    if (std::filesystem::path(result).extension().empty())
        result += ".dbf";
    return result;
}

}  // namespace brevant::engine
