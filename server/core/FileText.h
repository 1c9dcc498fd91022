#pragma once
// Whole files read as text: the tables, the word list and the key files the server starts with.
#include <optional>
#include <string>

class FileText {
  public:
    // The file's bytes, nullopt when it cannot be opened.
    static std::optional<std::string> read(const std::string& path);
};
