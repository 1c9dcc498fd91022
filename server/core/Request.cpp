/*
 * Finds a member by linear scan; the returned view points into the request and must not outlive
 * it.
 */
#include "server/core/Request.h"

std::optional<std::string_view> Request::get(std::string_view key) const {
    for (const auto& [name, value] : members_) {
        if (name == key) return std::string_view(value);
    }
    return std::nullopt;
}
