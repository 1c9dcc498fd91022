#pragma once
// The server as the fuzzer sees it: the real RequestHandler and GameService on a private in-memory
// SQLite database, a fixed key and clock, the shipped shop table and word filter, a sandbox store
// whose purchases the server trusts, and one logged-in account whose id and login key the fuzzed
// requests may borrow. Rebuilt from scratch every few hundred inputs so the database stays
// small and a finding replays from a fresh start.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/storage/SqliteStorage.h"

namespace fuzz {

class ServerFuzzWorld {
  public:
    static constexpr const char* kKey = "fuzz-key-0123456789abcdef-ABCDEF";
    static constexpr const char* kIdentity = "fuzz-player";

    // The world for the next input (rebuilt when it has served enough inputs).
    static ServerFuzzWorld& next();

    RequestHandler& handler() { return *handler_; }
    // The logged-in account's user id and login key.
    const std::string& userId() const { return userId_; }
    const std::string& loginKey() const { return loginKey_; }

    // Sends the members through the whole envelope; the decrypted reply text, or the refusal.
    WireResponse call(const Request::Members& members);
    // Checks what every answer promises: an envelope refusal only for an unreadable envelope, and a
    // reply that decrypts, names the command it answers (or a built-in refusal) and whose records the
    // game can split (the login record has 18 fields, a mail 8).
    void checkAnswer(const WireResponse& response, const std::string& select, bool envelopeIsValid) const;
    const ShopCatalog& shop() const { return service_->context().shop; }
    // The sandbox store's signature of the text.
    std::string sign(const std::string& text) const;
    // Order ids answered "1" (credited) in this world: an order is credited once.
    std::set<std::string>& creditedOrders() { return creditedOrders_; }

    // Logs the world's account in (again) for a fresh login key; false when the server refused (the
    // account was reported for a cheat, say), which leaves the key as it was.
    bool logIn();
    // True while the world's login key is still its account's session (a reported cheat or a spent
    // budget of wrong keys ends it).
    bool sessionLive();

  private:
    ServerFuzzWorld();

    std::unique_ptr<SqliteStorage> storage_;
    std::unique_ptr<GameService> service_;
    std::unique_ptr<RequestHandler> handler_;
    std::string userId_;
    std::string loginKey_;
    std::set<std::string> creditedOrders_;
    int served_ = 0;
};

}  // namespace fuzz
