/*
 * Wraps a POSIX file descriptor in a move-only owner that closes it on destruction. It reads and
 * writes whole buffers at explicit offsets with pread and pwrite, so no shared file position is
 * involved. Each failure is raised as Error, carrying the file's path and the system's text for
 * errno. Helpers alongside find a file in a folder by name, falling back to a match that ignores
 * ASCII case, and flush a folder's entries to disk.
 */
#include "platform/xbase/PosixFile.h"

#include "platform/xbase/Table.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace xbase::detail {

std::string systemMessage(int err)
{
    return std::system_category().message(err);
}

PosixFile::PosixFile(int fd, std::filesystem::path path) : m_fd(fd), m_path(std::move(path)) {}

PosixFile::~PosixFile()
{
    // A default-built, closed or released object holds -1, so nothing is closed twice.
    if (m_fd >= 0)
        ::close(m_fd);
}

// The source is left holding -1, so its destructor closes nothing and the descriptor keeps exactly
// one owner.
PosixFile::PosixFile(PosixFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path))
{
}

PosixFile& PosixFile::operator=(PosixFile&& other) noexcept
{
    // Self-move is skipped; otherwise the descriptor about to be kept would be closed first.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

PosixFile PosixFile::openExisting(const std::filesystem::path& path, bool writable)
{
    const int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved at once, before the calls that build the message can change it.
        const int err = errno;
        if (err == ENOENT)
            throw Error(path.string(), "the file does not exist");
        throw Error(path.string(), std::string("cannot open the file") + (writable ? " for writing: " : ": ")
                                       + systemMessage(err));
    }
    struct stat st {};
    // A directory or device that opened without error is refused here. The descriptor is closed by
    // hand because no object owns it yet.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Error(path.string(), "not a regular file");
    }
    return PosixFile(fd, path);
}

PosixFile PosixFile::create(const std::filesystem::path& path)
{
    // O_TRUNC empties an existing file. The mode only applies when the file is new, and the
    // process umask reduces it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw Error(path.string(), "cannot create the file: " + systemMessage(errno));
    return PosixFile(fd, path);
}

std::uint64_t PosixFile::size() const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        throw Error(m_path.string(), "cannot read the file's size: " + systemMessage(errno));
    return static_cast<std::uint64_t>(st.st_size);
}

void PosixFile::readExact(void* buffer, std::size_t count, std::uint64_t offset, const char* what) const
{
    auto* dst = static_cast<char*>(buffer);
    while (count > 0) {
        // pread may return fewer bytes than asked, so the loop advances buffer, count and offset
        // by what came back. EINTR repeats the same request.
        const ssize_t got = ::pread(m_fd, dst, count, static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw Error(m_path.string(), "cannot read the file: " + systemMessage(errno));
        }
        // Zero means the file ended before COUNT bytes: 10 bytes wanted at offset 95 of a 100-byte
        // file give 5, then 0, and WHAT is raised.
        if (got == 0)
            throw Error(m_path.string(), what);
        dst += got;
        count -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
}

void PosixFile::writeAll(const void* buffer, std::size_t count, std::uint64_t offset)
{
    const auto* src = static_cast<const char*>(buffer);
    while (count > 0) {
        // Partial writes are continued the same way as partial reads, until every byte is written
        // or an error other than EINTR occurs.
        const ssize_t put = ::pwrite(m_fd, src, count, static_cast<off_t>(offset));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw Error(m_path.string(), "cannot write the file: " + systemMessage(errno));
        }
        src += put;
        count -= static_cast<std::size_t>(put);
        offset += static_cast<std::uint64_t>(put);
    }
}

void PosixFile::sync()
{
    // fdatasync flushes the data, and only the metadata needed to read it back, such as the size.
    if (::fdatasync(m_fd) != 0)
        throw Error(m_path.string(), "cannot flush the file to disk: " + systemMessage(errno));
}

void PosixFile::close()
{
    if (m_fd >= 0) {
        // The member is reset before the call, so the destructor never closes this descriptor
        // again. A close failing with EINTR is not reported.
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0 && errno != EINTR)
            throw Error(m_path.string(), "cannot close the file: " + systemMessage(errno));
    }
}

int PosixFile::release()
{
    // The caller owns the returned descriptor from here on; this object's destructor will not
    // close it.
    return std::exchange(m_fd, -1);
}

bool sameNameWithoutCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                  // Only A to Z are folded, so bytes outside ASCII, such as UTF-8 sequences, must
                  // match exactly.
                  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
                  return lower(x) == lower(y);
              });
}

std::filesystem::path findInFolder(const std::filesystem::path& folder, std::string_view name)
{
    namespace fs = std::filesystem;
    // NAME may carry folder parts, so the case-insensitive search below looks in the parent of the
    // joined path and compares only its last part.
    const fs::path wanted = folder / fs::path(std::string(name));
    std::error_code ec;
    if (fs::is_regular_file(wanted, ec))
        return wanted;
    const fs::path dir = wanted.parent_path();
    const std::string leaf = wanted.filename().string();
    std::vector<std::string> matches;
    // An error opening or stepping the directory ends the loop, keeping whatever matched so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        std::error_code entryEc;
        if (sameNameWithoutCase(entry, leaf) && fs::is_regular_file(it->path(), entryEc))
            matches.push_back(entry);
    }
    if (matches.empty())
        return {};
    // Sorting makes the pick independent of directory order. For the name Data.dbf, with DATA.DBF
    // and data.dbf both present, DATA.DBF wins because upper-case letters sort first byte-wise.
    std::sort(matches.begin(), matches.end());
    return dir / matches.front();
}

void syncFolder(const std::filesystem::path& folder)
{
    // An empty folder means the current directory. Failures to open or flush are not reported.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace xbase::detail
