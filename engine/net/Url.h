#pragma once
// The parts of an http:// or https:// address.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
    std::string scheme;  // "http" or "https"
    std::string host;    // a name, an IPv4 address, or an IPv6 address without brackets
    int port = 0;        // given, or 80 / 443
    std::string path;    // starts with "/", includes any query

    // Parses "scheme://host[:port][/path]". Refuses other schemes, user info, empty or malformed
    // hosts, ports outside 1..65535, and any space or control character.
    static std::optional<Url> parse(std::string_view text, std::string* error = nullptr);
    // "scheme://host:port", with IPv6 hosts in brackets.
    std::string origin() const;
};

}  // namespace engine
