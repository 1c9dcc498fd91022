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

  private:
    Members members_;
};
