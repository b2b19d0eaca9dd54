#include "BackupManifest.h"

#include <charconv>
#include <sstream>

namespace brevant::tools {

namespace {

constexpr const char* kFirstLine = "brevant-data backup 1";

bool isSha256(const std::string& text)
{
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<uint64_t> number(const std::string& text)
{
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::string Manifest::text() const
{
    std::ostringstream out;
    out << kFirstLine << "\ntaken " << taken << "\n";
    for (const auto& folder : folders)
        out << "folder " << folder << "\n";
    for (const auto& [name, digest] : files)
        out << "file " << digest.sha256 << " " << digest.size << " " << name << "\n";
    out << "end " << folders.size() + files.size() << "\n";
    return out.str();
}

std::optional<Manifest> Manifest::parse(const std::string& text, std::string& problem)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine) {
        problem = "it is not a manifest of this tool";
        return std::nullopt;
    }
    Manifest manifest;
    if (!std::getline(in, line) || line.rfind("taken ", 0) != 0) {
        problem = "it lacks the line that says when the backup was taken";
        return std::nullopt;
    }
    manifest.taken = line.substr(6);
    size_t lines = 0;
    while (std::getline(in, line)) {
        if (line.rfind("end ", 0) == 0) {
            if (number(line.substr(4)) != lines || in.peek() != std::char_traits<char>::eof()) {
                problem = "its last line does not count the lines before it";
                return std::nullopt;
            }
            return manifest;
        }
        ++lines;
        if (line.rfind("folder ", 0) == 0 && line.size() > 7) {
            manifest.folders.push_back(line.substr(7));
            continue;
        }
        // file SHA256 SIZE NAME; the name is the rest of the line, blanks and all.
        const size_t hashEnd = line.find(' ', 5);
        const size_t sizeEnd = hashEnd == std::string::npos ? hashEnd : line.find(' ', hashEnd + 1);
        if (line.rfind("file ", 0) != 0 || sizeEnd == std::string::npos || sizeEnd + 1 >= line.size()) {
            problem = "line " + std::to_string(lines + 2) + " is neither a file nor a folder";
            return std::nullopt;
        }
        const std::string hash = line.substr(5, hashEnd - 5);
        const auto size = number(line.substr(hashEnd + 1, sizeEnd - hashEnd - 1));
        if (!isSha256(hash) || !size) {
            problem = "line " + std::to_string(lines + 2) + " has no size and SHA-256";
            return std::nullopt;
        }
        manifest.files[line.substr(sizeEnd + 1)] = FileDigest{*size, hash};
    }
    problem = "it is cut short";
    return std::nullopt;
}

}  // namespace brevant::tools
