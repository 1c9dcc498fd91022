#pragma once
// The wire form of requests and replies. A request's form field "data" is Base64 of the AES-256-CBC
// ciphertext (zero IV, PKCS#7) of a flat JSON object of strings; a reply body is Base64 of the
// ciphertext of the reply text. Decoding never throws: bad input fails with a reason, which is for
// the log only (the client gets the same answer whatever the reason, see RequestHandler).
#include <string>
#include <string_view>

#include "engine/net/NetResult.h"
#include "server/core/Request.h"

class Envelope {
  public:
    // The longest "data" value accepted, in characters of Base64.
    static constexpr size_t kMaxDataLength = size_t{3} << 20;
    // More members than any command has (the longest has a dozen): the parse stops beyond them.
    static constexpr size_t kMaxMembers = 32;

    static engine::NetResult<Request> decodeRequest(std::string_view data, std::string_view key);
    static std::string encodeReply(std::string_view replyText, std::string_view key);

    // The game's side of the same envelope (clients and tests).
    static engine::NetResult<std::string> encodeRequest(const Request::Members& members,
                                                        std::string_view key);
    static engine::NetResult<std::string> decodeReply(std::string_view body, std::string_view key);
};
