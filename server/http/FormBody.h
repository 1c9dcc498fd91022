#pragma once
// Reads one field of an application/x-www-form-urlencoded body ("a=1&data=..."): "+" is a space and
// "%XY" a byte. A malformed escape gives nullopt.
#include <optional>
#include <string>
#include <string_view>

class FormBody {
  public:
    // The decoded value of the first field named `name`; nullopt when absent or malformed.
    static std::optional<std::string> field(std::string_view body, std::string_view name);
    static std::optional<std::string> decode(std::string_view text);
};
