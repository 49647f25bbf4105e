/*
 * Opens a table file and takes a non-blocking flock on it, shared or exclusive, then checks that
 * the path still names the locked file. If a rename replaced the file in between, it opens and
 * locks again, up to five times. lockNew takes the exclusive lock on a file just created.
 */
#include "platform/xbase/TableLock.h"

#include "platform/xbase/Table.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>

namespace xbase::detail {
namespace {

// True when the lock is taken, false when another process holds a conflicting one.
bool tryLock(const PosixFile& file, bool shared)
{
    // LOCK_NB makes flock fail at once instead of waiting. EINTR means a signal interrupted the
    // call and is retried, EWOULDBLOCK means a conflicting holder, and anything else raises.
    for (;;) {
        if (::flock(file.fd(), (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return false;
        throw Error(file.path().string(), "cannot lock the table: " + systemMessage(errno));
    }
}

// True when PATH still names the file open in FILE.
bool stillNamed(const PosixFile& file)
{
    // A rename over the path leaves the descriptor on the old inode, so the device or inode
    // numbers differ.
    struct stat open {};
    struct stat named {};
    return ::fstat(file.fd(), &open) == 0 && ::stat(file.path().c_str(), &named) == 0
           && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

PosixFile openLocked(const std::filesystem::path& path, bool writable, bool shared)
{
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        PosixFile file = PosixFile::openExisting(path, writable);
        // A conflicting lock raises at once; only a replaced file leads to another attempt.
        if (!tryLock(file, shared)) {
            throw Error(path.string(), shared ? "the table is already open for exclusive use"
                                              : "the table is already in use");
        }
        if (stillNamed(file))
            return file;
    }
    throw Error(path.string(), "the table keeps being replaced while it is opened");
}

void lockNew(const PosixFile& file)
{
    if (!tryLock(file, false))
        throw Error(file.path().string(), "cannot lock the new table file");
}

} // namespace xbase::detail
