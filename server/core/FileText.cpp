/*
 * Copies a whole file into a string, in binary mode so line endings stay unchanged.
 */
#include "server/core/FileText.h"

#include <fstream>
#include <sstream>

std::optional<std::string> FileText::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
