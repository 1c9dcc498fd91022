#pragma once
// One request from the wire to the wire: decodes the envelope, runs the command, maps its named
// failures to their replies and encrypts the answer. Never throws.
#include <string>
#include <string_view>

#include "server/api/Reply.h"
#include "server/core/GameService.h"
#include "server/core/Request.h"

struct WireResponse {
    int status = 200;         // 400 when the envelope cannot be read
    std::string body;         // the encrypted reply, or a plain-text refusal with status 400
    std::string contentType;  // "text/plain"
};

class RequestHandler {
  public:
    // `key` is the 32-byte payload key; it must outlive the handler.
    RequestHandler(GameService& service, std::string key) : service_(service), key_(std::move(key)) {}

    // `clientAddress` is the peer's address, kept on the request for the key-failure limit.
    WireResponse handle(std::string_view data, std::string_view clientAddress = {});
    // The plain reply text for a decoded request (named failures already mapped).
    Reply answer(const Request& request);

  private:
    // `result` names the outcome for the request metrics ("ok", "refused", "storage", ...).
    Reply answer(const Request& request, std::string_view& result);

    GameService& service_;
    std::string key_;
};
