#pragma once
// The checks on text an operator types that reaches players (mail texts, replies, ban reasons):
// well-formed UTF-8 of a bounded length without the reply separators of the game's protocol ("&"
// and "`") or control characters other than line ends. Throws ConsoleError Invalid naming `what`.
#include <string>

class ConsoleText {
  public:
    static void check(const std::string& text, const char* what, size_t minChars, size_t maxChars);
};
