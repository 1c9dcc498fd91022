/*
 * Finds the native size of an SVG or PNG image by scanning its bytes, without an XML parser or
 * image decoder. svgSize cuts out the root start tag, picks attributes from it and turns them into
 * numbers; pngSize reads two integers at fixed offsets. Failure travels up as nullopt, and the
 * string_views passed between the helpers point into the caller's buffer.
 */
#include "engine/resources/ImageSize.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_';
}

// The text of the root <svg ...> start tag, without the brackets.
std::optional<std::string_view> svgRootTag(std::string_view doc) {
    size_t pos = 0;
    while ((pos = doc.find("<svg", pos)) != std::string_view::npos) {
        size_t after = pos + 4;
        // The next character must end the name, so "<svg:rect" is passed over.
        if (after < doc.size() && !isNameChar(doc[after])) {
            size_t close = doc.find('>', after);
            if (close == std::string_view::npos) return std::nullopt;
            return doc.substr(after, close - after);
        }
        pos = after;
    }
    return std::nullopt;
}

// The value of attribute `name` inside a start tag, quoted with ' or ".
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // Whitespace must precede the name, so a search for "width" does not stop inside
        // "stroke-width".
        bool startsName = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t i = pos + name.size();
        // Moving on before the checks lets each continue below search behind this match instead of
        // finding it again.
        pos = i;
        if (!startsName) continue;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        char quote = tag[i];
        size_t end = tag.find(quote, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// Skips leading whitespace and commas, so a list can be read by repeated calls with rest as the
// next text. The plus sign is skipped by hand because from_chars does not accept one.
std::optional<double> parseNumber(std::string_view text, std::string_view* rest = nullptr) {
    size_t i = 0;
    while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ',')) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc()) return std::nullopt;
    if (rest) *rest = text.substr(static_cast<size_t>(ptr - text.data()));
    return value;
}

// A length in user units: a bare number or a number followed by "px". Other units are not supported.
std::optional<double> parseLength(std::string_view text) {
    std::string_view rest;
    auto value = parseNumber(text, &rest);
    if (!value) return std::nullopt;
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
    // "100%" leaves "%" as the rest and is refused, so svgSize turns to the viewBox.
    if (!rest.empty() && rest != "px") return std::nullopt;
    if (*value <= 0) return std::nullopt;
    return value;
}

// The numbers are min-x, min-y, width and height: "0 0 200 100" gives 200 by 100. Each call
// shortens text to what follows the number just read.
std::optional<Vec2> viewBoxSize(std::string_view text) {
    double numbers[4];
    for (double& n : numbers) {
        auto value = parseNumber(text, &text);
        if (!value) return std::nullopt;
        n = *value;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return Vec2{static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
}

// The caller must make sure that four bytes exist from `at` on; pngSize does so by asking for 24.
// The cast keeps bytes above 0x7f from being sign-extended.
uint32_t readBigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<Vec2> svgSize(std::string_view document) {
    auto tag = svgRootTag(document);
    if (!tag) return std::nullopt;
    auto width = attribute(*tag, "width");
    auto height = attribute(*tag, "height");
    // A side that is missing or unreadable is 0; the viewBox supplies it.
    const double w = width ? parseLength(*width).value_or(0.0) : 0.0;
    const double h = height ? parseLength(*height).value_or(0.0) : 0.0;
    if (w > 0 && h > 0) return Vec2{static_cast<float>(w), static_cast<float>(h)};
    auto viewBox = attribute(*tag, "viewBox");
    if (!viewBox) return std::nullopt;
    auto box = viewBoxSize(*viewBox);
    if (!box) return std::nullopt;
    // One given side keeps the viewBox's aspect ratio.
    if (w > 0) return Vec2{static_cast<float>(w), static_cast<float>(w * box->y / box->x)};
    // Height 50 with a viewBox of 200 by 100 gives the width 50 * 200 / 100 = 100.
    if (h > 0) return Vec2{static_cast<float>(h * box->x / box->y), static_cast<float>(h)};
    return box;
}

std::optional<Vec2> pngSize(std::string_view bytes) {
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    uint32_t width = readBigEndian32(bytes, 16);
    uint32_t height = readBigEndian32(bytes, 20);
    // PNG limits a side to 2^31 - 1 and forbids zero.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
