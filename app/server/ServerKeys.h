#pragma once
// The embedded server's secrets in its folder: the payload key (payload.key) and the sandbox store's
// RSA pair (store_private.pem, store_public.pem). Made on the first start, read on later ones; every
// file owner-only (see OwnerOnlyFiles).
#include <optional>
#include <string>

struct ServerKeys {
    static constexpr size_t kPayloadKeyBytes = 32;

    std::string payloadKey;
    std::string storePrivatePem;
    std::string storePublicPem;

    // Reads the files in `folder` (made 0700 if missing), creating what is missing: the key on its
    // own, the pair together. nullopt and a reason (never the key itself) when a file is unreadable or
    // corrupt (a key that is not 32 bytes, a PEM that does not parse) or only half of the pair exists.
    static std::optional<ServerKeys> loadOrCreate(const std::string& folder, std::string& error);

    // 32 characters from RAND_bytes, each one of 64 letters, digits, "-" and "_": 192 random bits
    // that are valid UTF-8 and hold no line end, so the file also serves a standalone server's
    // --key-file.
    static std::string makePayloadKey();
};
