/*
 * Keeps a random identifier in a small file: a valid stored one is reused, and otherwise a new one
 * is generated, written and returned.
 */
#include "engine/platform/DeviceIdFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/core/Log.h"

namespace engine {

bool DeviceIdFile::isValid(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DeviceIdFile::generate() {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    for (int word = 0; word < 4; ++word) {
        uint32_t bits = device();
        // The highest four bits go first and zeros are kept, so 0x2a gives "0000002a" and four
        // words make exactly 32 characters.
        for (int nibble = 7; nibble >= 0; --nibble) id += digits[(bits >> (nibble * 4)) & 0xf];
    }
    return id;
}

std::optional<std::string> DeviceIdFile::read() const {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

bool DeviceIdFile::write(const std::string& id) const {
    // Written to a private temporary file and renamed, so a crash never leaves half an identifier.
    std::string temporary = path_ + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to open applies only to a new file, so fchmod also covers a leftover
    // temporary one. A short write counts as failure.
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, id.data(), id.size()) == static_cast<ssize_t>(id.size());
    // close comes first in the condition so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temporary.c_str(), path_.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

std::string DeviceIdFile::readOrCreate() const {
    std::optional<std::string> stored = read();
    // An empty file reads as an empty string, not nullopt, so it is logged as corrupt, while a
    // missing file brings no such warning.
    if (stored && isValid(*stored)) return *stored;
    if (stored) Log::warning("Platform: device id file " + path_ + " is corrupt; replacing it");
    std::string id = generate();
    if (!write(id)) Log::warning("Platform: cannot write device id file " + path_);
    return id;
}

}  // namespace engine
