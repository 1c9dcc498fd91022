/*
 * Makes room on disk for the SQLite database and picks the default place of the key file beside
 * it. prepareDatabase creates missing folders first, then tries to create the file, and looks at
 * an existing file's mode only when creation reports no error. An empty path or ":memory:" touches
 * no disk.
 */
#include "server/core/ServerFiles.h"

#include <sys/stat.h>

#include <cstdio>

#include "server/core/OwnerOnlyFiles.h"
#include "server/core/ServerLog.h"

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool ServerFiles::createFolders(const std::string& path, std::string& error) {
    // The search starts at 1 to skip a leading slash: "/srv/game/a.db" visits "/srv", then
    // "/srv/game", so each parent exists before its child.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0) continue;
        if (!OwnerOnlyFiles::ensureFolder(folder, error)) return false;
    }
    return true;
}

bool ServerFiles::prepareDatabase(const std::string& path, std::string& error) {
    if (path.empty() || path == ":memory:") return true;
    if (!createFolders(path, error)) return false;
    // An empty file is a new database to SQLite, which gives its journal files the same mode.
    if (OwnerOnlyFiles::createExclusive(path, "", error)) return true;
    // False with an empty error is taken as "the file already exists".
    if (!error.empty()) return false;
    struct stat info {};
    // 077 masks the group and other bits: 0644 leaves 044 and warns, 0600 leaves 0.
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        ServerLog::warning("the database " + path + " is open to other users (mode " + mode +
                           ") and holds every player's login: chmod 600 it and its -wal and -shm files");
    }
    return true;
}

std::string ServerFiles::defaultKeyFile(const std::string& sqlitePath) {
    if (sqlitePath.empty() || sqlitePath == ":memory:") return "payload.key";
    return folderOf(sqlitePath) + "/payload.key";
}
