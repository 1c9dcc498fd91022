#include "engine/net/JsonWriter.h"

namespace engine {

JsonWriter& JsonWriter::add(std::string_view name, std::string_view value) {
    members_[std::string(name)] = std::string(value);
    return *this;
}

std::string JsonWriter::dump() const {
    return members_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::vector<std::pair<std::string, std::string>>> JsonWriter::parseFlatObject(
    std::string_view text, std::string* error) {
    auto fail =
        [error](std::string reason) -> std::optional<std::vector<std::pair<std::string, std::string>>> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded()) return fail("not valid JSON");
    if (!document.is_object()) return fail("JSON is not an object");
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [name, value] : document.items()) {
        if (!value.is_string()) return fail("member '" + name + "' is not a string");
        members.emplace_back(name, value.get<std::string>());
    }
    return members;
}

}  // namespace engine
