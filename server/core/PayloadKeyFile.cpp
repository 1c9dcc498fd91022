/*
 * Loads the payload key after checking the file's type and mode, and can first create the file.
 * Creation goes through OwnerOnlyFiles, and a fresh key is then read back by the same path as an
 * old one, so both pass the same checks.
 */
#include "server/core/PayloadKeyFile.h"

#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>

#include "server/core/OwnerOnlyFiles.h"
#include "server/core/ServerOptions.h"

namespace {

constexpr const char* kKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

bool isOwnerOnly(const std::string& path, std::string& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = "cannot read the key file " + path;
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "the key file " + path + " is not a regular file";
        return false;
    }
    // Tests the group and other bits: mode 0644 leaves 044 and is refused, 0600 leaves 0.
    if ((info.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        error = "the key file " + path + " is open to other users (mode " + mode +
                "); it must be readable by the server's user only: chmod 600 " + path;
        return false;
    }
    return true;
}

}  // namespace

std::string PayloadKeyFile::make() {
    unsigned char random[kKeyBytes];
    if (RAND_bytes(random, sizeof random) != 1) throw std::runtime_error("OpenSSL has no random bytes");
    std::string key;
    // The low six bits pick one of 64 characters, evenly, as 256 is a multiple of 64: byte 200
    // gives index 8, "I".
    for (unsigned char byte : random) key += kKeyAlphabet[byte & 63];
    return key;
}

std::optional<std::string> PayloadKeyFile::readPrivate(const std::string& path, std::string& error) {
    if (!isOwnerOnly(path, error)) return std::nullopt;
    return ServerOptions::readKey(path, error);
}

std::optional<std::string> PayloadKeyFile::readOrCreate(const std::string& path, bool& created,
                                                        std::string& error) {
    created = false;
    if (!OwnerOnlyFiles::exists(path)) {
        try {
            created = OwnerOnlyFiles::createExclusive(path, make(), error);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        // Not created but no error means another process published its key first; that key is read
        // below.
        if (!created && !error.empty()) return std::nullopt;
    }
    return readPrivate(path, error);
}
