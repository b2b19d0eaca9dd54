// brevant-data backup: every file of a data folder into one zip archive, each table copied
// while it is held still (see engine/TableHold.h), with the manifest last.

#include "BackupArchive.h"
#include "BackupManifest.h"
#include "DataCommands.h"
#include "PrivateFolder.h"
#include "engine/DurableFiles.h"
#include "engine/FolderFiles.h"
#include "engine/PosixFile.h"
#include "engine/TableHold.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <ostream>
#include <set>
#include <stdexcept>
#include <sys/stat.h>

namespace brevant::tools {

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultWaitSeconds = 60;

std::time_t modifiedTime(const fs::path& file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_mtime : std::time(nullptr);
}

// Copies the whole of `file`, as it is now, to `copy`.
void copyOpenFile(const engine::PosixFile& file, const fs::path& copy)
{
    engine::PosixFile out(copy, engine::PosixFile::Mode::CreateNew);
    const uint64_t size = file.size();
    std::vector<char> piece(1 << 20);
    for (uint64_t at = 0; at < size;) {
        const size_t got = file.readAt(at, piece.data(), size_t(std::min<uint64_t>(piece.size(), size - at)));
        if (got == 0)
            break;
        out.writeAt(at, piece.data(), got);
        at += got;
    }
}

class FolderBackup {
public:
    FolderBackup(const fs::path& archive, std::chrono::milliseconds wait, std::ostream& err)
        : writer_(engine::sideFile(archive, "partial")), archive_(archive), wait_(wait), err_(err)
    {
    }

    void addFolder(const fs::path& folder, const std::string& prefix)
    {
        std::vector<fs::directory_entry> entries;
        for (const auto& entry : fs::directory_iterator(folder))
            if (wanted(entry))
                entries.push_back(entry);
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
        std::set<fs::path> done;
        // Tables first, each with its memo and index files.
        for (const auto& entry : entries)
            if (entry.is_regular_file() && engine::equalsIgnoringCase(entry.path().extension().string(), ".dbf"))
                addTable(entry.path(), prefix, done);
        for (const auto& entry : entries) {
            if (done.count(entry.path()))
                continue;
            const std::string name = prefix + entry.path().filename().string();
            if (entry.is_directory()) {
                manifest_.folders.push_back(name);
                writer_.addFolder(std::string(kDataFolderEntry) + "/" + name);
                addFolder(entry.path(), name + "/");
            } else if (entry.is_regular_file()) {
                // Copied aside too, so that the archive holds it whole as it was at one moment
                // even while a program writes it.
                const fs::path copy = snapshots_.path() / std::to_string(copyNumber_++);
                copyOpenFile(engine::PosixFile(entry.path(), engine::PosixFile::Mode::ReadOnly), copy);
                add(name, copy, modifiedTime(entry.path()));
                fs::remove(copy);
                ++otherFiles_;
            } else {
                err_ << "brevant-data: left out " << entry.path().string() << ": neither a file nor a folder\n";
            }
        }
    }

    // Adds the manifest and puts the archive in place.
    void finish()
    {
        manifest_.taken = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
        writer_.addText(kManifestEntry, manifest_.text());
        writer_.close();
        engine::renameDurably(engine::sideFile(archive_, "partial"), archive_);
    }

    int tables() const { return tables_; }
    int otherFiles() const { return otherFiles_; }

private:
    // Hidden files (what a pack or an index build leaves beside a table), links and the
    // archive itself stay out.
    bool wanted(const fs::directory_entry& entry) const
    {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.')
            return false;
        std::error_code ec;
        if (fs::equivalent(entry.path(), archive_, ec))
            return false;
        if (entry.is_symlink()) {
            err_ << "brevant-data: left out " << entry.path().string() << ": a symbolic link\n";
            return false;
        }
        if (name.find('\n') != std::string::npos) {
            err_ << "brevant-data: left out " << entry.path().string() << ": a new line in its name\n";
            return false;
        }
        return true;
    }

    void addTable(const fs::path& table, const std::string& prefix, std::set<fs::path>& done)
    {
        // Copied aside while held, so that writers wait for a copy on the disk, not for the
        // compression.
        std::vector<std::pair<fs::path, fs::path>> copies;  // original, copy
        {
            engine::TableHold hold(table, wait_);
            for (const auto& file : hold.files()) {
                copies.emplace_back(file.path(), snapshots_.path() / std::to_string(copyNumber_++));
                copyOpenFile(file, copies.back().second);
            }
        }
        for (const auto& [original, copy] : copies) {
            add(prefix + original.filename().string(), copy, modifiedTime(original));
            done.insert(original);
            fs::remove(copy);
        }
        ++tables_;
    }

    void add(const std::string& name, const fs::path& source, std::time_t modified)
    {
        manifest_.files[name] = writer_.addFile(std::string(kDataFolderEntry) + "/" + name, source, modified);
    }

    PrivateFolder snapshots_;
    ArchiveWriter writer_;
    fs::path archive_;
    std::chrono::milliseconds wait_;
    std::ostream& err_;
    Manifest manifest_;
    int copyNumber_ = 0;
    int tables_ = 0;
    int otherFiles_ = 0;
};

}  // namespace

int backupCommand(const Arguments& args, std::ostream& out, std::ostream& err)
{
    Arguments rest;
    int waitSeconds = kDefaultWaitSeconds;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--wait") {
            rest.push_back(args[i]);
            continue;
        }
        const std::string text = i + 1 < args.size() ? args[++i] : "";
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), waitSeconds);
        if (error != std::errc() || end != text.data() + text.size() || waitSeconds < 0)
            throw UsageError{"--wait needs a number of seconds"};
    }
    if (rest.size() != 2)
        throw UsageError{"wrong number of arguments for backup"};
    const fs::path folder(rest[0]);
    const fs::path archive = fs::absolute(rest[1]);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw std::runtime_error(folder.string() + ": not a folder");
    engine::removeIfThere(engine::sideFile(archive, "partial"));  // left by a backup that was stopped
    try {
        FolderBackup backup(archive, std::chrono::seconds(waitSeconds), err);
        backup.addFolder(folder, "");
        backup.finish();
        out << "backed up " << backup.tables() << " tables and " << backup.otherFiles() << " other files to "
            << archive.string() << "\n";
    } catch (...) {
        engine::removeIfThere(engine::sideFile(archive, "partial"));
        throw;
    }
    return 0;
}

}  // namespace brevant::tools
