/*
 * Packs a request into encrypted text and unpacks a reply. A request goes from fields to JSON to
 * ciphertext to Base64, and Decrypt256 undoes the last two steps, leaving the JSON to the caller.
 * Failures travel back in the result.
 */
#include "game/net/AES256.h"

#include "engine/net/Aes256Cbc.h"
#include "engine/net/Base64.h"
#include "engine/net/JsonWriter.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"

bool AES256::HasValidKey() const {
    return m_Key.size() == engine::Aes256Cbc::kKeySize;
}

engine::NetResult<std::string> AES256::GetEncryptString(RequestFields fields) const {
    const UserData* user = Main::m_UserData;
    // The fields came in by value, so the login members join a copy, behind the caller's own.
    fields.emplace_back("UserIDLoginKey", user ? user->m_ID : std::string());
    fields.emplace_back("LoginKey", std::to_string(user ? user->iLoginKey : -1));
    engine::JsonWriter json;
    for (const auto& [key, value] : fields) json.add(key, value);
    return AESEncrypt256(json.dump(), m_Key);
}

engine::NetResult<std::string> AES256::AESEncrypt256(std::string_view text, std::string_view key) {
    auto cipher = engine::Aes256Cbc::encrypt(text, key, engine::Aes256Cbc::zeroIv());
    if (!cipher) return engine::NetResult<std::string>::failure(cipher.error());
    return engine::NetResult<std::string>::success(engine::Base64::encode(*cipher));
}

engine::NetResult<std::string> AES256::Decrypt256(std::string_view text, std::string_view key) {
    auto bytes = engine::Base64::decode(text);
    // Stops here, so the cipher only ever gets decoded bytes.
    if (!bytes) return engine::NetResult<std::string>::failure("the reply is not Base64");
    return engine::Aes256Cbc::decrypt(*bytes, key, engine::Aes256Cbc::zeroIv());
}
