/*
 * Finds the regional faces in two font collections, opens fonts from them and measures text. Face
 * lookups go through faces(), which scans a collection on first use and records one index per
 * region; font() opens that index at a pixel size and keeps the result for later calls. measure()
 * and missingGlyphs() ask for the font at one reference size, so text of all sizes shares one set
 * of measurements.
 */
#include "engine/backends/sdl/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
constexpr int kReferenceSize = 64;  // pixel size at which text is measured, then scaled
// Bounds the probing of a collection; it usually ends sooner, at the first index that does not
// open.
constexpr long kMaxFacesScanned = 16;
constexpr size_t kMeasureCacheLimit = 4096;

// Family names in the collection end in the region tag; the Mono families are skipped.
constexpr const char* kRegionTags[4] = {" KR", " JP", " SC", " TC"};

bool fileExists(const std::string& path) {
    return std::ifstream(path).good();
}

bool endsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

FontLibrary::FontLibrary(std::string fontDir) : fontDir_(std::move(fontDir)) {}

std::string FontLibrary::defaultFontDir() {
    const char* dir = std::getenv("PB_FONT_DIR");
    return dir && *dir ? dir : "/usr/share/fonts/opentype/noto";
}

// The regular file is scanned even for a bold request because it is the fallback. Copying regular_
// into bold_ brings its path and indices along, so font() then opens the regular file and applies
// the bold style to it.
FontLibrary::FileFaces& FontLibrary::faces(bool bold) {
    if (!regular_.scanned) scan(regular_, fontDir_ + "/NotoSansCJK-Regular.ttc");
    if (!bold) return regular_;
    if (!bold_.scanned) {
        scan(bold_, fontDir_ + "/NotoSansCJK-Bold.ttc");
        if (!bold_.usable && regular_.usable) {
            bold_ = regular_;
            bold_.syntheticBold = true;
        }
    }
    return bold_;
}

void FontLibrary::scan(FileFaces& file, const std::string& path) {
    // Set before the file check, so a missing file is looked for once and not on every call.
    file.scanned = true;
    file.path = path;
    if (!fileExists(path)) return;
    bool found[4] = {};
    for (long i = 0; i < kMaxFacesScanned; ++i) {
        FontPtr probe(TTF_OpenFontIndex(path.c_str(), 12, i));
        if (!probe) break;
        file.usable = true;
        const char* name = TTF_FontFaceFamilyName(probe.get());
        std::string family = name ? name : "";
        if (family.find("Mono") != std::string::npos) continue;
        for (int face = 0; face < 4; ++face) {
            // The first face with a matching tag wins; later ones with the same tag are ignored.
            if (!found[face] && endsWith(family, kRegionTags[face])) {
                found[face] = true;
                file.index[face] = i;
                file.family[face] = family;
            }
        }
    }
    for (int face = 0; face < 4; ++face) {
        // An unmatched region keeps index 0 and an empty family name.
        if (file.usable && !found[face])
            Log::warnOnce(
                "font-face:" + path + std::to_string(face),
                "font " + path + " has no face for region" + kRegionTags[face] + "; using its first face");
    }
}

void FontLibrary::reportNoFonts() {
    if (reportedNoFonts_) return;
    reportedNoFonts_ = true;
    Log::error("no font could be opened in " + fontDir_ + " (NotoSansCJK-Regular.ttc); text is not drawn");
}

long FontLibrary::faceIndex(FontFace face, bool bold) {
    return faces(bold).index[static_cast<int>(face)];
}

std::string FontLibrary::familyName(FontFace face, bool bold) {
    return faces(bold).family[static_cast<int>(face)];
}

TTF_Font* FontLibrary::font(FontFace face, bool bold, int pixelSize) {
    // Clamped before the key is built, so requests for 600 and 512 share one cached font.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto key = std::make_tuple(static_cast<int>(face), bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FileFaces& file = faces(bold);
    if (!file.usable) {
        reportNoFonts();
        return nullptr;
    }
    FontPtr opened(TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index[static_cast<int>(face)]));
    // A failed open is not cached: the next call tries again, but the warning is logged once.
    if (!opened) {
        Log::warnOnce("font-open:" + file.path, "cannot open font " + file.path + ": " + TTF_GetError());
        return nullptr;
    }
    if (file.syntheticBold) TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
    // The map owns the font; callers borrow the pointer and must not close it.
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

Vec2 FontLibrary::measure(std::string_view utf8, float fontSize, FontFace face, bool bold) {
    if (fontSize <= 0) return {};
    std::string key;
    key.reserve(utf8.size() + 2);
    // Face and weight take exactly two characters in front of the text, so two different requests
    // cannot build the same key.
    key.push_back(static_cast<char>('0' + static_cast<int>(face)));
    key.push_back(bold ? 'b' : 'r');
    key.append(utf8);
    const float scale = fontSize / kReferenceSize;
    if (auto it = measured_.find(key); it != measured_.end()) return it->second * scale;
    Vec2 size;
    TTF_Font* f = font(face, bold, kReferenceSize);
    int w = 0, h = 0;
    // Without a font, ten code points count as 0.55 * 64 * 10 = 352 wide at the reference size, or
    // 176 at font size 32. The estimate is cached like a real measurement.
    if (f && TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) == 0) {
        size = {static_cast<float>(w), static_cast<float>(TTF_FontHeight(f))};
    } else {
        // No font: a rough estimate keeps layouts sane.
        size = {0.55f * kReferenceSize * static_cast<float>(decodeUtf8(utf8).size()), 1.2f * kReferenceSize};
    }
    // A full cache is emptied completely rather than entry by entry; texts still in use are simply
    // measured again.
    if (measured_.size() >= kMeasureCacheLimit) measured_.clear();
    measured_.emplace(std::move(key), size);
    return size * scale;
}

std::vector<char32_t> FontLibrary::missingGlyphs(std::string_view utf8, FontFace face, bool bold) {
    std::vector<char32_t> missing;
    TTF_Font* f = font(face, bold, kReferenceSize);
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == U' ' || c == U'\n') continue;
        if (!f || !TTF_GlyphIsProvided32(f, c)) missing.push_back(c);
    }
    return missing;
}

std::vector<char32_t> FontLibrary::decodeUtf8(std::string_view utf8) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < utf8.size()) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // A stray continuation byte, an invalid lead byte or a sequence cut off by the end of the
        // text gives one replacement character, and decoding moves on by a single byte.
        if (extra < 0 || i + extra >= utf8.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // extra bytes. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : U'\uFFFD');
        // After a broken sequence only the lead byte is skipped, so a good character that starts
        // inside it is still decoded.
        i += valid ? extra + 1 : 1;
    }
    return out;
}

}  // namespace engine::sdl
