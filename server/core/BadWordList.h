#pragma once
// The word filter for nicknames: the list "Text/Badment" under the data folder, one word per line.
// A word matches anywhere in a text, compared on both folded keys (NicknameFolding: case, width and
// look-alike letters folded), which catches at least what the game's own filter catches.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BadWordList {
  public:
    BadWordList() = default;
    explicit BadWordList(std::vector<std::string> words);

    // Reads DIR/Text/Badment; nullopt and the reason in `error` when it cannot be read.
    static std::optional<BadWordList> load(const std::string& dataDir, std::string& error);
    // One word per line ("\r\n" or "\n"), empty lines skipped.
    static BadWordList parse(std::string_view text);

    // True when a listed word occurs in `text`.
    bool contains(std::string_view text) const;
    size_t size() const { return words_.size(); }

  private:
    std::vector<std::string> words_;
};
