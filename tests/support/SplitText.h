#pragma once
// Every piece of a text split at a separator, the empty ones and the last one included (the tests'
// way of reading reply records and fields without the game's own reader).
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> splitAll(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace testsupport
