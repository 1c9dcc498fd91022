#pragma once
// The cipher of the server exchanges: AES-256-CBC with PKCS#7 padding and a zero IV in both
// directions, carried as Base64 text. The 32-byte payload key is a deployment setting handed in by
// whoever configures the server layer; there is no key in the code.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/NetResult.h"

// The members of one request, in the order they are sent: (key, value).
using RequestFields = std::vector<std::pair<std::string, std::string>>;

class AES256 {
  public:
    AES256() = default;
    explicit AES256(std::string key) : m_Key(std::move(key)) {}

    void SetKey(std::string key) { m_Key = std::move(key); }
    const std::string& Key() const { return m_Key; }
    // The key is usable: exactly 32 bytes.
    bool HasValidKey() const;

    // Appends "UserIDLoginKey" (the profile's m_ID) and "LoginKey" (its iLoginKey in decimal; -1 and
    // an empty id without a profile) to the fields, writes them as one JSON object of strings in
    // order and encrypts it with this key. Fails only for an unusable key.
    engine::NetResult<std::string> GetEncryptString(RequestFields fields) const;

    // Base64 of the ciphertext of text. Fails for a key that is not 32 bytes.
    static engine::NetResult<std::string> AESEncrypt256(std::string_view text, std::string_view key);
    // Decodes Base64 and decrypts. Fails with a reason for text that is not Base64, a wrong key or a
    // changed ciphertext.
    static engine::NetResult<std::string> Decrypt256(std::string_view text, std::string_view key);

  private:
    std::string m_Key;
};
