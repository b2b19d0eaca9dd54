#include "BackupArchive.h"

#include <QCryptographicHash>
#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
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

ArchiveWriter::ArchiveWriter(const std::filesystem::path& file) : file_(file)
{
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw std::runtime_error(file.string() + ": cannot create the archive: " + std::strerror(errno));
    archive_ = archive_write_new();
    if (archive_write_set_format_zip(archive_) != ARCHIVE_OK || archive_write_zip_set_compression_deflate(archive_) != ARCHIVE_OK ||
        archive_write_set_options(archive_, "zip:hdrcharset=UTF-8") != ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(archive_, 1) != ARCHIVE_OK || archive_write_open_fd(archive_, fd_) != ARCHIVE_OK)
        fail("cannot start the archive");
}

ArchiveWriter::~ArchiveWriter()
{
    if (archive_)
        archive_write_free(archive_);
    if (fd_ >= 0)
        ::close(fd_);
}

void ArchiveWriter::fail(const std::string& what) const
{
    throw std::runtime_error(file_.string() + ": " + what + ": " + errorOf(archive_));
}

FileDigest ArchiveWriter::addFile(const std::string& name, const std::filesystem::path& source, std::time_t modified)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw std::runtime_error(source.string() + ": cannot read: " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};
    struct stat st {};
    if (::fstat(in, &st) != 0)
        throw std::runtime_error(source.string() + ": cannot read: " + std::strerror(errno));
    const auto entry = newEntry(name, AE_IFREG, uint64_t(st.st_size), modified);
    if (archive_write_header(archive_, entry.get()) != ARCHIVE_OK)
        fail("cannot add " + name);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> piece(kPiece);
    FileDigest digest;
    for (;;) {
        const ssize_t got = ::read(in, piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(source.string() + ": cannot read: " + std::strerror(errno));
        if (got == 0)
            break;
        hash.addData(QByteArrayView(piece.data(), got));
        if (archive_write_data(archive_, piece.data(), size_t(got)) != got)
            fail("cannot add " + name);
        digest.size += uint64_t(got);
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
    if (::fsync(fd_) != 0 || ::close(fd_) != 0) {
        fd_ = -1;
        throw std::runtime_error(file_.string() + ": cannot write the archive to the disk: " + std::strerror(errno));
    }
    fd_ = -1;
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
