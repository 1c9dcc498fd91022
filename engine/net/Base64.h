#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648 section 4).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
  public:
    static std::string encode(std::string_view bytes);
    // Decodes padded text. Surrounding whitespace (such as a trailing newline) is ignored; any other
    // character outside the alphabet, a length that is not a multiple of four, or misplaced padding
    // gives nullopt.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace engine
