#pragma once
// The server's payload key file: 32 bytes of UTF-8 (one trailing line end ignored), readable by the
// server's user only. Whoever can read it can decrypt every request and forge any reply, so the
// server refuses a key file that other users may read or write, as ssh refuses an open private key.
#include <optional>
#include <string>

class PayloadKeyFile {
  public:
    static constexpr size_t kKeyBytes = 32;

    // The key in `path`; nullopt and a reason (never the key) when it cannot be read, is not 32
    // bytes, or is open to other users (group or other permission bits).
    static std::optional<std::string> readPrivate(const std::string& path, std::string& error);
    // As readPrivate, but first creates the file owner-only with a fresh key when there is none;
    // `created` tells whether this call made it.
    static std::optional<std::string> readOrCreate(const std::string& path, bool& created,
                                                   std::string& error);

    // 32 characters from RAND_bytes, each one of 64 letters, digits, "-" and "_": 192 random bits that
    // are valid UTF-8 and hold no line end.
    static std::string make();
};
