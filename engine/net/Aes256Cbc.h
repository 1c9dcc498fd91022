#pragma once
// AES-256 in CBC mode with PKCS#7 padding, on OpenSSL. Keys, IVs, plain and cipher texts are byte
// strings held in std::string.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/net/NetResult.h"

namespace engine {

class Aes256Cbc {
  public:
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kIvSize = 16;
    static constexpr size_t kBlockSize = 16;

    // Encrypts; the result is a whole number of blocks, one more than the plain text fills.
    // Fails only for a key or IV of the wrong size (or an OpenSSL failure).
    static NetResult<std::string> encrypt(std::string_view plain, std::string_view key, std::string_view iv);
    // Decrypts and strips the padding. A cipher text that is empty, not whole blocks, or does not end
    // in valid padding (a wrong key or a changed text, most of the time) fails with a reason.
    static NetResult<std::string> decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

    // Sixteen zero bytes, the IV the game protocol uses.
    static std::string zeroIv() { return std::string(kIvSize, '\0'); }
};

}  // namespace engine
