/*
 * Collects string members in an ordered JSON object and serialises them, leaving parsing to
 * FlatJsonReader.
 */
#include "engine/net/JsonWriter.h"

#include "engine/net/FlatJsonReader.h"

namespace engine {

JsonWriter& JsonWriter::add(std::string_view name, std::string_view value) {
    members_[std::string(name)] = std::string(value);
    return *this;
}

std::string JsonWriter::dump() const {
    // An indent of -1 means one line; the default error handler would throw on invalid UTF-8.
    return members_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::vector<std::pair<std::string, std::string>>> JsonWriter::parseFlatObject(
    std::string_view text, std::string* error) {
    return FlatJsonReader::parse(text, error);
}

}  // namespace engine
