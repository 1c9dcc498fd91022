/*
 * Cuts a decrypted reply into head, records and fields, keeping empty pieces so that positions
 * hold.
 */
#include "game/net/ServerReply.h"

namespace {
// Gives one part more than there are separators, so even an empty text yields one empty part.
std::vector<std::string> SplitAll(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}
}  // namespace

std::optional<ServerReply> ServerReply::Parse(std::string_view text) {
    size_t amp = text.find(kRecordEnd);
    if (amp == std::string_view::npos) return std::nullopt;
    // Exactly one '?' is accepted: "login?1&a&b&" gives "login", "1" and the body "a&b&".
    std::vector<std::string> head = SplitAll(text.substr(0, amp), '?');
    if (head.size() != 2) return std::nullopt;
    return ServerReply{std::move(head[0]), std::move(head[1]), std::string(text.substr(amp + 1))};
}

std::vector<std::string> ServerReply::Records(std::string_view body) {
    std::vector<std::string> pieces = SplitAll(body, kRecordEnd);
    // Drops what follows the last record end: "a&b&" splits into "a", "b" and "", leaving two
    // records.
    pieces.pop_back();
    return pieces;
}

std::vector<std::string> ServerReply::Fields(std::string_view record) {
    return SplitAll(record, kFieldSeparator);
}
