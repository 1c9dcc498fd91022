#pragma once
// The game's fonts: the Noto Sans CJK collections (regular and bold), one face per region so Korean,
// Japanese and Chinese text get their own glyph forms. Fonts are opened on demand and kept per
// (face, bold, pixel size). The folder is /usr/share/fonts/opentype/noto unless PB_FONT_DIR is set.
// With no usable font, text measures by a rough estimate and draws nothing; an error is logged once.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/SdlHandles.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine::sdl {

class FontLibrary {
  public:
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    // Needs TTF_Init (an SdlSystem) for its whole life.
    explicit FontLibrary(std::string fontDir = defaultFontDir());

    static std::string defaultFontDir();
    const std::string& fontDir() const { return fontDir_; }

    // The font for a face at a pixel size (clamped to 1..512); null when no font file opens.
    TTF_Font* font(FontFace face, bool bold, int pixelSize);
    // Index of the face inside the collection file (after inspecting the family names).
    long faceIndex(FontFace face, bool bold);
    // The family name SDL_ttf reports for the chosen face, e.g. "Noto Sans CJK KR".
    std::string familyName(FontFace face, bool bold);

    // Width and line height of one line at a font size in canvas units (any scale: the result
    // is in the same units as fontSize).
    Vec2 measure(std::string_view utf8, float fontSize, FontFace face, bool bold);
    // Code points of the text the chosen face has no glyph for (they would show as boxes).
    std::vector<char32_t> missingGlyphs(std::string_view utf8, FontFace face, bool bold);

    static std::vector<char32_t> decodeUtf8(std::string_view utf8);

  private:
    struct FileFaces {
        bool scanned = false;
        bool usable = false;
        bool syntheticBold = false;  // regular file with TTF_STYLE_BOLD when the bold file is missing
        std::string path;
        long index[4] = {0, 0, 0, 0};
        std::string family[4];
    };

    FileFaces& faces(bool bold);
    void scan(FileFaces& file, const std::string& path);
    void reportNoFonts();

    std::string fontDir_;
    FileFaces regular_, bold_;
    std::map<std::tuple<int, bool, int>, FontPtr> fonts_;
    std::unordered_map<std::string, Vec2> measured_;  // at the reference size
    bool reportedNoFonts_ = false;
};

}  // namespace engine::sdl
