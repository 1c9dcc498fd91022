/*
 * Finds one field in a form body and decodes it in a single pass. The body is split at "&" and "="
 * before anything is decoded, so an escaped "%26" or "%3D" inside a value stays part of that
 * value.
 */
#include "server/http/FormBody.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isSpecial(char c) {
    return c == '+' || c == '%';
}

}  // namespace

std::optional<std::string> FormBody::decode(std::string_view text) {
    // Plain runs are copied whole: the "data" field is tens of kilobytes of Base64.
    std::string out;
    // Decoding never lengthens the text, so one reservation is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t special = i;
        while (special < text.size() && !isSpecial(text[special])) ++special;
        out.append(text.data() + i, special - i);
        i = special;
        if (i == text.size()) break;
        if (text[i] == '+') {
            out += ' ';
            ++i;
            continue;
        }
        // Both digits must lie inside the text: "%4" at the end is malformed. A full "%41" gives 4
        // * 16 + 1 = 65, the letter A.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = hexValue(text[i + 1]);
        int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return out;
}

std::optional<std::string> FormBody::field(std::string_view body, std::string_view name) {
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        size_t equals = pair.find('=');
        // Without "=" the whole pair is the name. A name that does not decode is skipped, and the
        // search goes on.
        std::optional<std::string> key = decode(pair.substr(0, equals));
        // The first match decides, even when its value is malformed; a bare name gives an empty
        // value.
        if (key && *key == name)
            return equals == std::string_view::npos ? std::string() : decode(pair.substr(equals + 1));
        start = end + 1;
    }
    return std::nullopt;
}
