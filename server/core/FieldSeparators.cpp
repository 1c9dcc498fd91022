/*
 * Copies a text byte by byte, leaving out those in kMarks.
 */
#include "server/core/FieldSeparators.h"

std::string FieldSeparators::removed(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (kMarks.find(c) == std::string_view::npos) kept += c;
    return kept;
}
