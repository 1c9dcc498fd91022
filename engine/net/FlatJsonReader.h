#pragma once
// Reads a flat JSON object whose members are all strings, in document order, with simdjson: the
// parse is linear in the text (its members are read in one pass, no name is searched among the
// others), and a member limit refuses an object at its first member beyond it. The text must be
// valid UTF-8. A name given twice keeps its first place and its last value.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class FlatJsonReader {
  public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    // nullopt, and a reason in *error if given, for anything but a flat object of at most
    // `maxMembers` string members.
    static std::optional<Members> parse(std::string_view text, std::string* error = nullptr,
                                        size_t maxMembers = std::numeric_limits<size_t>::max());
};

}  // namespace engine
