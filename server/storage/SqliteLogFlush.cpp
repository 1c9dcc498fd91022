/*
 * Tracks commits with two counters under one mutex: the writer raises `numbered_` before each
 * commit, and a successful flush moves `synced_` up to it. Readers wait on the condition variable
 * until their target is reached. A failure sets `failed_`, which nothing here clears.
 */
#include "server/storage/SqliteLogFlush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "server/core/ServerLog.h"
#include "server/storage/StorageError.h"

namespace {

const char* const kFailedMessage =
    "the database's log could not be flushed to disk; nothing is acknowledged until the server restarts";

// Flushes a folder, so a file made in it survives a power loss too.
void flushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw StorageError("cannot open the folder " + folder + ": " + std::strerror(errno));
    const int rc = ::fsync(fd);
    // Saved at once, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (rc != 0) throw StorageError("cannot flush the folder " + folder + ": " + std::strerror(error));
}

}  // namespace

SqliteLogFlush::SqliteLogFlush(const std::string& walPath, SyncFile syncFile)
    : syncFile_(std::move(syncFile)), walPath_(walPath) {
    if (walPath_.empty()) return;
    fd_ = ::open(walPath_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw StorageError("cannot open the log " + walPath_ + ": " + std::strerror(errno));
    // The destructor does not run when a constructor throws, so the descriptor has to be closed
    // here.
    try {
        // What the schema's migration wrote is made durable too, and the log file's name with it.
        if (syncFile_(fd_) != 0)
            throw StorageError("cannot flush the log " + walPath_ + ": " + std::strerror(errno));
        const std::string folder = std::filesystem::path(walPath_).parent_path().string();
        flushFolder(folder.empty() ? "." : folder);
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

SqliteLogFlush::~SqliteLogFlush() {
    if (fd_ >= 0) ::close(fd_);
}

void SqliteLogFlush::beginCommit() {
    std::lock_guard lock(mutex_);
    ++numbered_;
}

bool SqliteLogFlush::flush() {
    uint64_t upTo = 0;
    {
        std::lock_guard lock(mutex_);
        if (failed_) return false;
        // Taken before the sync, so a commit numbered while it runs is not counted as on disk.
        upTo = numbered_;
        if (synced_ >= upTo) return true;
    }
    int rc = 0;
    // Without a file rc stays 0, and the commits count as synced at once.
    if (fd_ >= 0) {
        do {
            rc = syncFile_(fd_);
        } while (rc != 0 && errno == EINTR);
    }
    const int error = errno;
    {
        std::lock_guard lock(mutex_);
        if (rc == 0) {
            synced_ = upTo;
        } else {
            failed_ = true;
            ServerLog::error("fdatasync of " + walPath_ + " failed (" + std::strerror(error) +
                             "): " + kFailedMessage);
        }
    }
    flushed_.notify_all();
    return rc == 0;
}

// Commits numbered after the call do not prolong the wait. A target already on disk passes even if
// a later flush failed.
void SqliteLogFlush::waitForCommitted() {
    std::unique_lock lock(mutex_);
    const uint64_t target = numbered_;
    flushed_.wait(lock, [&] { return synced_ >= target || failed_; });
    if (synced_ < target) throw StorageError(kFailedMessage);
}

void SqliteLogFlush::requireHealthy() const {
    std::lock_guard lock(mutex_);
    if (failed_) throw StorageError(kFailedMessage);
}
