/*
 * Splits an http or https address into scheme, host, port and path, and builds the origin back
 * from those parts. Parsing cuts the text at "://" and then at the first path, query or fragment
 * mark, and reads host and port from what lies between. The first rule broken ends the parse
 * through refuse(), which stores the reason and gives an empty result.
 */
#include "engine/net/Url.h"

#include <charconv>

namespace engine {

namespace {

std::optional<Url> refuse(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

bool isHostNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isIpv6Char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

template <typename Predicate>
bool allOf(std::string_view text, Predicate predicate) {
    for (char c : text) {
        if (!predicate(c)) return false;
    }
    return true;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text, std::string* error) {
    for (unsigned char c : text) {
        // The unsigned type keeps bytes from 0x80 up out of this test; as signed values they would
        // be negative and count as control characters.
        if (c <= 0x20 || c == 0x7f) return refuse(error, "address contains a space or control character");
    }
    Url url;
    size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return refuse(error, "address has no scheme");
    url.scheme = std::string(text.substr(0, schemeEnd));
    for (char& c : url.scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (url.scheme == "http")
        url.port = 80;
    else if (url.scheme == "https")
        url.port = 443;
    else
        return refuse(error, "unsupported scheme '" + url.scheme + "'");

    std::string_view rest = text.substr(schemeEnd + 3);
    size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    url.path = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
    if (url.path.front() != '/') url.path.insert(0, "/");
    if (size_t fragment = url.path.find('#'); fragment != std::string::npos) url.path.resize(fragment);
    if (authority.find('@') != std::string_view::npos)
        return refuse(error, "user info in addresses is not supported");

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return refuse(error, "unclosed IPv6 address");
        url.host = std::string(authority.substr(1, close - 1));
        if (url.host.empty() || !allOf(url.host, isIpv6Char)) return refuse(error, "malformed IPv6 address");
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return refuse(error, "junk after IPv6 address");
        if (!after.empty()) portText = after.substr(1);
        if (!after.empty() && portText.empty()) return refuse(error, "empty port");
    } else {
        // The first colon splits, so an IPv6 address needs brackets: "fe80::1" would give the host
        // "fe80" and the port text ":1", which is refused below.
        size_t colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return refuse(error, "empty port");
        }
        if (url.host.empty()) return refuse(error, "address has no host");
        if (!allOf(url.host, isHostNameChar)) return refuse(error, "malformed host '" + url.host + "'");
    }
    if (!portText.empty()) {
        int port = 0;
        // from_chars stops at the first character that is not a digit, so "80x" parses as 80 but
        // leaves end short of the text and is refused; 70000 fails the range test.
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (ec != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535) {
            return refuse(error, "bad port '" + std::string(portText) + "'");
        }
        url.port = port;
    }
    return url;
}

std::string Url::origin() const {
    // In a parsed host a colon occurs only in IPv6 addresses, since isHostNameChar rejects it.
    bool ipv6 = host.find(':') != std::string::npos;
    return scheme + "://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace engine
