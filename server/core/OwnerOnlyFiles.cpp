/*
 * Creates, reads and publishes small files through POSIX calls, reporting failures as text in
 * `error`. Publishing writes and syncs a temporary file, links it to the final name, then removes
 * the temporary name whether or not the link worked.
 */
#include "server/core/OwnerOnlyFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// Reads errno, so it must be called straight after the failing call, before anything else can
// change it.
std::string reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// write() may take just part of the data, so the loop goes on from `done`. Success also needs
// fsync, so the content is on disk before the file gets its final name.
bool writeAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// A name beside `path` that no other writer uses: this process's id and a counter.
std::string temporaryName(const std::string& path) {
    // The process id separates processes and the atomic counter separates threads and repeated
    // calls within one.
    static std::atomic<unsigned> counter{0};
    return path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

bool OwnerOnlyFiles::ensureFolder(const std::string& path, std::string& error) {
    if (::mkdir(path.c_str(), 0700) == 0) return true;
    // Trying mkdir first leaves no gap between a check and the creation; EEXIST then needs a look
    // at what is there.
    if (errno != EEXIST) {
        error = reason("cannot create the folder", path);
        return false;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = path + " exists but is not a folder";
        return false;
    }
    return true;
}

std::optional<std::string> OwnerOnlyFiles::read(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = reason("cannot read", path);
        return std::nullopt;
    }
    std::string content;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = reason("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

bool OwnerOnlyFiles::createExclusive(const std::string& path, const std::string& content,
                                     std::string& error) {
    // Callers tell "already there" from a failure by the empty error, so an old message must not
    // remain.
    error.clear();
    if (exists(path)) return false;
    const std::string temporary = temporaryName(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = reason("cannot create", temporary);
        return false;
    }
    bool written = writeAll(fd, content);
    // The message is built before close(), which could overwrite errno.
    if (!written) error = reason("cannot write", temporary);
    // close() can report a delayed write error, so its failure also stops the file from being
    // published.
    if (::close(fd) != 0 && written) {
        written = false;
        error = reason("cannot write", temporary);
    }
    bool published = false;
    if (written) {
        // link() never replaces an existing file: of two processes publishing at once, one wins.
        published = ::link(temporary.c_str(), path.c_str()) == 0;
        if (!published && errno != EEXIST) error = reason("cannot create", path);
    }
    ::unlink(temporary.c_str());
    return published;
}

// lstat does not follow links, so a dangling symbolic link counts as existing, just as link()
// would refuse that name.
bool OwnerOnlyFiles::exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}
