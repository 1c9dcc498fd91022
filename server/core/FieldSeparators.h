#pragma once
// The marks that split a reply into records ("&") and a record into fields ("`"). A text that holds
// one cannot travel in a reply field: the rules refuse it where it enters, and drop the marks from
// a stored text that must be sent anyway.
#include <string>
#include <string_view>

class FieldSeparators {
  public:
    static constexpr std::string_view kMarks = "&`";

    // True when `text` holds "&" or "`".
    static bool within(std::string_view text) { return text.find_first_of(kMarks) != std::string_view::npos; }
    // `text` without its "&" and "`".
    static std::string removed(std::string_view text);
};
