#pragma once
// The plain text of one reply: command, "?", result, "&", then records each ended by "&" with
// fields joined by the grave accent. Fields may never contain either separator: the reply refuses
// them (std::invalid_argument) instead of sending a record the game would split wrongly.
#include <string>
#include <string_view>
#include <vector>

class Reply {
  public:
    using Record = std::vector<std::string>;

    // A reply of records.
    static Reply of(std::string_view command, std::string_view result,
                    const std::vector<Record>& records = {});
    // A reply whose body is one text, not ended by "&" (the ban reply's reason, read whole by the game).
    static Reply withBody(std::string_view command, std::string_view result, std::string_view body);

    // True when the text holds "&" or "`" and cannot travel in a reply field.
    static bool hasSeparator(std::string_view text);

    const std::string& text() const { return text_; }
    std::string_view command() const;
    std::string_view result() const;

  private:
    explicit Reply(std::string text) : text_(std::move(text)) {}
    std::string text_;
};
