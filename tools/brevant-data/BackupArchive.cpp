#include "BackupArchive.h"

#include "engine/PosixFile.h"

#include <QCryptographicHash>
#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace brevant::tools {

namespace {

constexpr size_t kPiece = 1 << 20;

struct EntryDeleter {
    void operator()(archive_entry* entry) const { archive_entry_free(entry); }
};
using EntryHandle = std::unique_ptr<archive_entry, EntryDeleter>;

EntryHandle newEntry(const std::string& name, mode_t type, uint64_t size, std::time_t modified)
{
    EntryHandle entry(archive_entry_new());
    archive_entry_set_pathname_utf8(entry.get(), name.c_str());
    archive_entry_set_filetype(entry.get(), type);
    archive_entry_set_perm(entry.get(), type == AE_IFDIR ? 0755 : 0644);
    archive_entry_set_size(entry.get(), la_int64_t(size));
    archive_entry_set_mtime(entry.get(), modified, 0);
    return entry;
}

std::string errorOf(struct archive* a)
{
    const char* text = archive_error_string(a);
    return text ? text : "unknown error";
}

}  // namespace

ArchiveWriter::ArchiveWriter(const std::filesystem::path& file) : file_(file, engine::PosixFile::Mode::CreateNew)
{
    archive_ = archive_write_new();
    if (archive_write_set_format_zip(archive_) != ARCHIVE_OK || archive_write_zip_set_compression_deflate(archive_) != ARCHIVE_OK ||
        archive_write_set_options(archive_, "zip:hdrcharset=UTF-8") != ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(archive_, 1) != ARCHIVE_OK || archive_write_open_fd(archive_, file_.fd()) != ARCHIVE_OK)
        fail("cannot start the archive");
}

ArchiveWriter::~ArchiveWriter()
{
    if (archive_)
        archive_write_free(archive_);
}

void ArchiveWriter::fail(const std::string& what) const
{
    throw std::runtime_error(file_.path().string() + ": " + what + ": " + errorOf(archive_));
}

FileDigest ArchiveWriter::addFile(const std::string& name, const std::filesystem::path& source, std::time_t modified)
{
    const engine::PosixFile in(source, engine::PosixFile::Mode::ReadOnly);
    const uint64_t size = in.size();
    const auto entry = newEntry(name, AE_IFREG, size, modified);
    if (archive_write_header(archive_, entry.get()) != ARCHIVE_OK)
        fail("cannot add " + name);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> piece(kPiece);
    FileDigest digest;
    while (digest.size < size) {
        const size_t got = in.readAt(digest.size, piece.data(), size_t(std::min<uint64_t>(piece.size(), size - digest.size)));
        if (got == 0)
            break;
        hash.addData(QByteArrayView(piece.data(), qsizetype(got)));
        if (archive_write_data(archive_, piece.data(), got) != la_ssize_t(got))
            fail("cannot add " + name);
        digest.size += got;
    }
    if (archive_write_finish_entry(archive_) != ARCHIVE_OK)
        fail("cannot add " + name);
    digest.sha256 = hash.result().toHex().toStdString();
    return digest;
}

void ArchiveWriter::addText(const std::string& name, std::string_view text)
{
    const auto entry = newEntry(name, AE_IFREG, text.size(), std::time(nullptr));
    if (archive_write_header(archive_, entry.get()) != ARCHIVE_OK ||
        archive_write_data(archive_, text.data(), text.size()) != la_ssize_t(text.size()) ||
        archive_write_finish_entry(archive_) != ARCHIVE_OK)
        fail("cannot add " + name);
}

void ArchiveWriter::addFolder(const std::string& name)
{
    const auto entry = newEntry(name + "/", AE_IFDIR, 0, std::time(nullptr));
    if (archive_write_header(archive_, entry.get()) != ARCHIVE_OK || archive_write_finish_entry(archive_) != ARCHIVE_OK)
        fail("cannot add " + name);
}

void ArchiveWriter::close()
{
    if (archive_write_close(archive_) != ARCHIVE_OK)
        fail("cannot finish the archive");
    file_.sync();
    file_.close();
}

ArchiveReader::ArchiveReader(const std::filesystem::path& file) : file_(file)
{
    archive_ = archive_read_new();
    archive_read_support_format_zip(archive_);
    if (archive_read_open_filename(archive_, file.c_str(), 1 << 16) != ARCHIVE_OK) {
        const std::string message = file.string() + ": cannot read the archive: " + errorOf(archive_);
        archive_read_free(archive_);
        archive_ = nullptr;
        throw std::runtime_error(message);
    }
}

ArchiveReader::~ArchiveReader()
{
    if (archive_)
        archive_read_free(archive_);
}

bool ArchiveReader::next(Entry& entry)
{
    archive_entry* read = nullptr;
    const int status = archive_read_next_header(archive_, &read);
    if (status == ARCHIVE_EOF)
        return false;
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
        throw std::runtime_error(file_.string() + ": the archive breaks off: " + errorOf(archive_));
    const char* name = archive_entry_pathname_utf8(read);
    if (!name)
        name = archive_entry_pathname(read);
    entry.name = name ? name : "";
    entry.what.clear();
    if (archive_entry_hardlink(read)) {
        entry.type = Type::Other;
        entry.what = "a hard link";
        return true;
    }
    switch (archive_entry_filetype(read)) {
    case AE_IFREG: entry.type = Type::File; break;
    case AE_IFDIR: entry.type = Type::Folder; break;
    case AE_IFLNK:
        entry.type = Type::Other;
        entry.what = "a symbolic link";
        break;
    default:
        entry.type = Type::Other;
        entry.what = "a special file";
        break;
    }
    return true;
}

void ArchiveReader::read(const std::function<void(const char* bytes, size_t size)>& piece)
{
    std::vector<char> buffer(kPiece);
    for (;;) {
        const la_ssize_t got = archive_read_data(archive_, buffer.data(), buffer.size());
        if (got == 0)
            return;
        if (got < 0)
            throw std::runtime_error(errorOf(archive_));
        piece(buffer.data(), size_t(got));
    }
}

}  // namespace brevant::tools
