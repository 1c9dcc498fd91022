/*
 * Converts between the encrypted Base64 text on the wire and plain text, for both directions of a
 * request and its reply. Two helpers hold the cipher steps, so both sides use the same order:
 * encrypt then encode, decode then decrypt. Requests add a JSON layer inside the encryption, while
 * replies are plain text. No state is kept between calls.
 */
#include "server/api/Envelope.h"

#include "engine/net/Aes256Cbc.h"
#include "engine/net/Base64.h"
#include "engine/net/FlatJsonReader.h"
#include "engine/net/JsonWriter.h"

using engine::Aes256Cbc;
using engine::Base64;
using engine::NetResult;

namespace {

// Each step reports its own reason, and a Base64 failure stops before the cipher is run.
NetResult<std::string> unwrap(std::string_view base64, std::string_view key) {
    std::optional<std::string> cipher = Base64::decode(base64);
    if (!cipher) return NetResult<std::string>::failure("not Base64");
    NetResult<std::string> plain = Aes256Cbc::decrypt(*cipher, key, Aes256Cbc::zeroIv());
    if (!plain) return NetResult<std::string>::failure("does not decrypt: " + plain.error());
    return plain;
}

NetResult<std::string> wrap(std::string_view plain, std::string_view key) {
    NetResult<std::string> cipher = Aes256Cbc::encrypt(plain, key, Aes256Cbc::zeroIv());
    if (!cipher) return cipher;
    return NetResult<std::string>::success(Base64::encode(*cipher));
}

}  // namespace

NetResult<Request> Envelope::decodeRequest(std::string_view data, std::string_view key) {
    if (data.empty()) return NetResult<Request>::failure("no \"data\" field");
    // The length is checked before any decoding. The limit is 3 * 1048576 = 3145728 characters,
    // which Base64 turns into at most 2359296 bytes of ciphertext.
    if (data.size() > kMaxDataLength) return NetResult<Request>::failure("\"data\" is too long");
    NetResult<std::string> plain = unwrap(data, key);
    if (!plain) return NetResult<Request>::failure(plain.error());
    std::string error;
    auto members = engine::FlatJsonReader::parse(*plain, &error, kMaxMembers);
    if (!members) return NetResult<Request>::failure("not a flat JSON object of strings: " + error);
    return NetResult<Request>::success(Request(std::move(*members)));
}

std::string Envelope::encodeReply(std::string_view replyText, std::string_view key) {
    NetResult<std::string> body = wrap(replyText, key);
    // The key was checked at start-up, so encryption cannot fail here short of OpenSSL itself.
    return body ? std::move(body).value() : std::string();
}

NetResult<std::string> Envelope::encodeRequest(const Request::Members& members, std::string_view key) {
    engine::JsonWriter json;
    // Members are written in vector order.
    for (const auto& [name, value] : members) json.add(name, value);
    return wrap(json.dump(), key);
}

// The text comes back whole; splitting it into command, result and records is left to the caller.
NetResult<std::string> Envelope::decodeReply(std::string_view body, std::string_view key) {
    return unwrap(body, key);
}
