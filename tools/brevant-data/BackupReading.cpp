// brevant-data restore and verify-backup: an archive's entries checked against its manifest,
// unpacked only inside the folder given, and every table in it checked by the engine's
// verifier.

#include "BackupArchive.h"
#include "BackupManifest.h"
#include "DataCommands.h"
#include "PrivateFolder.h"
#include "engine/DurableFiles.h"
#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "engine/PosixFile.h"
#include "engine/TableVerifier.h"

#include <QCryptographicHash>

#include <ostream>
#include <set>
#include <stdexcept>

namespace brevant::tools {

namespace fs = std::filesystem;

namespace {

constexpr size_t kLargestManifest = 64 << 20;

// What an entry of the archive is, by its name.
struct EntryName {
    enum class Kind { Manifest, Data, DataFolder, Refused } kind = Kind::Refused;
    std::string name;  // under the data folder, for Data
};

// Only the manifest and names under data/ that stay inside it: no absolute names, no "..",
// no backslashes that another system would take for folders.
EntryName entryName(std::string name)
{
    if (name == kManifestEntry)
        return {EntryName::Kind::Manifest, name};
    const std::string prefix = std::string(kDataFolderEntry) + "/";
    if (name == kDataFolderEntry || name == prefix)
        return {EntryName::Kind::DataFolder, {}};
    if (name.rfind(prefix, 0) != 0 || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return {};
    name.erase(0, prefix.size());
    while (!name.empty() && name.back() == '/')
        name.pop_back();
    if (name.empty())
        return {};
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return {};
        start = end + 1;
    }
    return {EntryName::Kind::Data, name};
}

std::string hexSha256(QCryptographicHash& hash) { return hash.result().toHex().toStdString(); }

// The entries of an archive read against its manifest, without writing anything.
struct ArchiveCheck {
    std::vector<std::string> findings;  // each naming the archive and the file
    Manifest manifest;
};

ArchiveCheck checkArchive(const fs::path& archive)
{
    ArchiveCheck check;
    const std::string where = archive.string() + ": ";
    auto& findings = check.findings;
    std::map<std::string, FileDigest> found;
    std::set<std::string> unreadable;  // named once, as damaged, not again as missing
    std::optional<std::string> manifestText;
    try {
        ArchiveReader reader(archive);
        ArchiveReader::Entry entry;
        std::set<std::string> names;
        while (reader.next(entry)) {
            const EntryName name = entryName(entry.name);
            if (name.kind == EntryName::Kind::Refused) {
                findings.push_back(where + "\"" + entry.name + "\": a name outside the data folder; refused");
                continue;
            }
            if (entry.type == ArchiveReader::Type::Other) {
                findings.push_back(where + entry.name + ": " + entry.what + "; refused");
                continue;
            }
            if (!names.insert(name.name).second) {
                findings.push_back(where + entry.name + ": in the archive twice; refused");
                continue;
            }
            if (entry.type == ArchiveReader::Type::Folder)
                continue;
            if (name.kind == EntryName::Kind::DataFolder) {
                findings.push_back(where + entry.name + ": a file where the data folder should be; refused");
                continue;
            }
            QCryptographicHash hash(QCryptographicHash::Sha256);
            FileDigest digest;
            std::string text;
            const bool isManifest = name.kind == EntryName::Kind::Manifest;
            try {
                reader.read([&](const char* bytes, size_t size) {
                    digest.size += size;
                    if (!isManifest) {
                        hash.addData(QByteArrayView(bytes, qsizetype(size)));
                    } else if (text.size() + size <= kLargestManifest) {
                        text.append(bytes, size);
                    } else {
                        throw std::runtime_error("larger than any manifest");
                    }
                });
            } catch (const std::runtime_error& e) {
                findings.push_back(where + name.name + ": cannot be read whole, the archive is damaged (" + e.what() + ")");
                unreadable.insert(name.name);
                continue;
            }
            if (isManifest) {
                manifestText = std::move(text);
            } else {
                digest.sha256 = hexSha256(hash);
                found[name.name] = digest;
            }
        }
    } catch (const std::runtime_error& e) {
        findings.push_back(e.what());
    }

    if (!manifestText) {
        findings.push_back(where + "the archive has no manifest (" + kManifestEntry + ")");
        return check;
    }
    std::string problem;
    const auto manifest = Manifest::parse(*manifestText, problem);
    if (!manifest) {
        findings.push_back(where + kManifestEntry + ": " + problem);
        return check;
    }
    check.manifest = *manifest;
    for (const auto& [name, listed] : manifest->files) {
        const auto it = found.find(name);
        if (unreadable.count(name))
            continue;
        if (it == found.end())
            findings.push_back(where + name + ": listed in the manifest, but missing from the archive");
        else if (it->second.size != listed.size)
            findings.push_back(where + name + ": " + std::to_string(it->second.size) + " bytes, the manifest says " +
                               std::to_string(listed.size));
        else if (it->second.sha256 != listed.sha256)
            findings.push_back(where + name + ": its SHA-256 differs from the manifest's; the file is damaged");
    }
    for (const auto& [name, digest] : found)
        if (!manifest->files.count(name))
            findings.push_back(where + name + ": in the archive, but not in the manifest");
    return check;
}

// Writes one entry's bytes as a new file `file`, hashing them. A new file only: never over one
// that is there, nor through a link.
FileDigest writeNewFile(ArchiveReader& reader, const fs::path& file)
{
    engine::PosixFile out(file, engine::PosixFile::Mode::CreateNew);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    FileDigest digest;
    reader.read([&](const char* bytes, size_t size) {
        hash.addData(QByteArrayView(bytes, qsizetype(size)));
        out.writeAt(digest.size, bytes, size);
        digest.size += size;
    });
    out.sync();
    digest.sha256 = hexSha256(hash);
    return digest;
}

// Unpacks the data files of an archive that checkArchive passed into `folder`, which is empty;
// returns how many files it wrote, adding a finding for any that no longer matches.
int unpackArchive(const fs::path& archive, const Manifest& manifest, const fs::path& folder,
                  std::vector<std::string>& findings)
{
    ArchiveReader reader(archive);
    ArchiveReader::Entry entry;
    std::set<fs::path> folders{folder};
    int files = 0;
    while (reader.next(entry)) {
        const EntryName name = entryName(entry.name);
        if (name.kind != EntryName::Kind::Data)
            continue;
        const fs::path target = folder / name.name;
        const fs::path parent = entry.type == ArchiveReader::Type::Folder ? target : target.parent_path();
        for (fs::path at = parent; at != folder && folders.insert(at).second; at = at.parent_path())
            ;
        fs::create_directories(parent);
        if (entry.type != ArchiveReader::Type::File)
            continue;
        const FileDigest written = writeNewFile(reader, target);
        const auto listed = manifest.files.find(name.name);
        if (listed == manifest.files.end() || listed->second.sha256 != written.sha256)
            findings.push_back(archive.string() + ": " + name.name + ": changed while it was restored");
        ++files;
    }
    for (const auto& f : folders)
        engine::syncFolder(f);
    return files;
}

// The findings of the engine's verifier for every table under `folder`, each naming the table
// as `shownAs` followed by its name there.
std::vector<std::string> checkTablesUnder(const fs::path& folder, const std::string& shownAs, int& tables)
{
    std::vector<std::string> findings;
    const std::string prefix = folder.string() + "/";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !engine::equalsIgnoringCase(entry.path().extension().string(), ".dbf"))
            continue;
        ++tables;
        for (std::string finding : engine::checkTable(entry.path()).findings) {
            if (finding.rfind(prefix, 0) == 0)
                finding = shownAs + finding.substr(prefix.size());
            findings.push_back(std::move(finding));
        }
    }
    return findings;
}

void print(const std::vector<std::string>& lines, std::ostream& out)
{
    for (const auto& line : lines)
        out << line << "\n";
}

bool isEmptyFolder(const fs::path& folder)
{
    std::error_code ec;
    return fs::is_directory(folder, ec) && fs::directory_iterator(folder) == fs::directory_iterator();
}

}  // namespace

int verifyBackupCommand(const Arguments& args, std::ostream& out, std::ostream&)
{
    if (args.size() != 1)
        throw UsageError{"wrong number of arguments for verify-backup"};
    const fs::path archive(args[0]);
    ArchiveCheck check = checkArchive(archive);
    if (check.findings.empty()) {
        PrivateFolder unpacked;
        unpackArchive(archive, check.manifest, unpacked.path(), check.findings);
        int tables = 0;
        const auto tableFindings = checkTablesUnder(unpacked.path(), archive.string() + ": ", tables);
        check.findings.insert(check.findings.end(), tableFindings.begin(), tableFindings.end());
        if (check.findings.empty()) {
            out << archive.string() << ": " << check.manifest.files.size() << " files match the manifest and " << tables
                << " tables verify (taken " << check.manifest.taken << ")\n";
            return 0;
        }
    }
    print(check.findings, out);
    return 1;
}

int restoreCommand(const Arguments& args, std::ostream& out, std::ostream&)
{
    if (args.size() != 2)
        throw UsageError{"wrong number of arguments for restore"};
    const fs::path archive(args[0]);
    const fs::path folder(args[1]);
    std::error_code ec, making;
    const bool made = !fs::exists(folder, ec) && fs::create_directory(folder, making);
    if (!made && !isEmptyFolder(folder))
        throw std::runtime_error(folder.string() + ": " +
                                 (fs::exists(folder, ec) ? "not an empty folder; restore writes only into an empty or new folder"
                                                         : "cannot make the folder: " + making.message()));
    const ArchiveCheck check = checkArchive(archive);
    if (!check.findings.empty()) {
        print(check.findings, out);
        out << "nothing was restored\n";
        if (made)
            fs::remove(folder, ec);
        return 1;
    }
    std::vector<std::string> findings;
    const int files = unpackArchive(archive, check.manifest, folder, findings);
    int tables = 0;
    const auto tableFindings = checkTablesUnder(folder, folder.string() + "/", tables);
    findings.insert(findings.end(), tableFindings.begin(), tableFindings.end());
    print(findings, out);
    out << "restored " << files << " files into " << folder.string() << " (taken " << check.manifest.taken << "); ";
    if (findings.empty())
        out << "all " << tables << " tables verify\n";
    else
        out << findings.size() << " findings above\n";
    return findings.empty() ? 0 : 1;
}

}  // namespace brevant::tools
