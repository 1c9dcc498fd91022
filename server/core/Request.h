#pragma once
// The decoded JSON object of one request: text members in the order the game wrote them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Request {
  public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    Request() = default;
    explicit Request(Members members) : members_(std::move(members)) {}

    // The value of the first member named `key`, nullopt when there is none.
    std::optional<std::string_view> get(std::string_view key) const;
    // The command name ("select"), empty when missing.
    std::string_view command() const { return get("select").value_or(""); }
    const Members& members() const { return members_; }

    // The peer address the request came from (set by the HTTP layer; empty when unknown).
    const std::string& clientAddress() const { return clientAddress_; }
    void setClientAddress(std::string address) { clientAddress_ = std::move(address); }

    // Set by the service before a command after login runs, for its key check (SessionCheck): the
    // time of the request and how long a session key lives without use.
    struct SessionClock {
        double now = 0;
        double keyIdleSeconds = 0;
    };
    const std::optional<SessionClock>& sessionClock() const { return sessionClock_; }
    void setSessionClock(SessionClock clock) { sessionClock_ = clock; }

  private:
    Members members_;
    std::string clientAddress_;
    std::optional<SessionClock> sessionClock_;
};
