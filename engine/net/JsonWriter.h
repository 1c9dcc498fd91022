#pragma once
// A flat JSON object of string members, written in the order they were added:
//   JsonWriter w;
//   w.add("id", "abc").add("name", "홍길동");
//   w.dump() == R"({"id":"abc","name":"홍길동"})"
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonWriter {
  public:
    // Adds a member, or replaces the value of an existing one (keeping its place).
    JsonWriter& add(std::string_view name, std::string_view value);
    // Compact text (no spaces); UTF-8 passes through unescaped, quotes and control characters are
    // escaped. Invalid UTF-8 in a value is replaced by U+FFFD rather than failing.
    std::string dump() const;
    bool empty() const { return members_.empty(); }

    // Reads a flat object whose members are all strings, in document order (FlatJsonReader without
    // a member limit). Anything else (not JSON, not an object, a non-string member) gives nullopt
    // and a reason in *error if given.
    static std::optional<std::vector<std::pair<std::string, std::string>>> parseFlatObject(
        std::string_view text, std::string* error = nullptr);

  private:
    nlohmann::ordered_json members_ = nlohmann::ordered_json::object();
};

}  // namespace engine
