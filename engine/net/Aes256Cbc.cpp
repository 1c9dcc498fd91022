/*
 * Encrypts and decrypts byte strings through OpenSSL's EVP interface. Both public methods check
 * the key and IV sizes, decrypt also checks the text length, and then runCipher does the work in
 * either direction with a context of its own, so calls share no state. Failures come back as a
 * NetResult with a reason.
 */
#include "engine/net/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {

namespace {

// Frees the context on every return path of runCipher, the early failures included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Returns an empty string when both sizes fit. OpenSSL gets bare pointers without lengths, so a
// short key would be read past its end.
std::string checkKeyAndIv(std::string_view key, std::string_view iv) {
    if (key.size() != Aes256Cbc::kKeySize)
        return "AES-256 key must be 32 bytes, got " + std::to_string(key.size());
    if (iv.size() != Aes256Cbc::kIvSize) return "AES IV must be 16 bytes, got " + std::to_string(iv.size());
    return {};
}

// Runs the whole cipher over `input` in one pass; `encrypting` picks the direction.
NetResult<std::string> runCipher(std::string_view input, std::string_view key, std::string_view iv,
                                 bool encrypting) {
    // EVP lengths are int; leaving room for one block keeps the output size within int as well.
    if (input.size() > static_cast<size_t>(INT32_MAX) - Aes256Cbc::kBlockSize) {
        return NetResult<std::string>::failure("AES input too large");
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return NetResult<std::string>::failure("cannot create cipher context");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv),
                          encrypting ? 1 : 0) != 1) {
        return NetResult<std::string>::failure("cannot initialise AES-256-CBC");
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough. Encrypting 20 bytes reserves 36:
    // the update writes 16, the final call 16 more, and the resize below leaves 32.
    std::string output(input.size() + Aes256Cbc::kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, bytes(input), static_cast<int>(input.size())) != 1) {
        return NetResult<std::string>::failure("AES update failed");
    }
    int finalWritten = 0;
    // When decrypting, the update holds back the last block, and this call checks and strips its
    // padding.
    if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        return NetResult<std::string>::failure(encrypting ? "AES final block failed"
                                                          : "bad padding (wrong key or damaged data)");
    }
    output.resize(static_cast<size_t>(written + finalWritten));
    return NetResult<std::string>::success(std::move(output));
}

}  // namespace

NetResult<std::string> Aes256Cbc::encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    if (std::string problem = checkKeyAndIv(key, iv); !problem.empty())
        return NetResult<std::string>::failure(problem);
    return runCipher(plain, key, iv, true);
}

NetResult<std::string> Aes256Cbc::decrypt(std::string_view cipher, std::string_view key,
                                          std::string_view iv) {
    if (std::string problem = checkKeyAndIv(key, iv); !problem.empty())
        return NetResult<std::string>::failure(problem);
    // Padded cipher text has at least one block, even for an empty plain text.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return NetResult<std::string>::failure("cipher text must be a non-zero multiple of 16 bytes, got " +
                                               std::to_string(cipher.size()));
    }
    return runCipher(cipher, key, iv, false);
}

}  // namespace engine
