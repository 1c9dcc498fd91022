#pragma once
// Rasterised lines of text, white on transparent, kept per (text, pixel size, face, bold) so a label
// is not re-rendered every frame. Bounded: the least recently drawn entries are dropped first.
#include <SDL.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/LruCache.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/render/DrawList.h"

namespace engine::sdl {

class TextTextureCache {
  public:
    static constexpr size_t kDefaultCapacity = 512;

    explicit TextTextureCache(FontLibrary& fonts, size_t capacity = kDefaultCapacity);

    // The texture of the text (vertex colours tint it), or null when there is nothing to draw:
    // empty text, no font, or SDL failed (logged once).
    SDL_Texture* get(SDL_Renderer* renderer, std::string_view utf8, int pixelSize, FontFace face, bool bold);

    // How many times text was rendered by SDL_ttf since construction.
    int rasterisations() const { return rasterisations_; }
    size_t size() const { return cache_.size(); }
    void clear() { cache_.clear(); }

  private:
    struct Key {
        std::string text;
        int pixelSize;
        FontFace face;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    TexturePtr rasterise(SDL_Renderer* renderer, const Key& key);

    FontLibrary& fonts_;
    LruCache<Key, TexturePtr, KeyHash> cache_;
    int rasterisations_ = 0;
};

}  // namespace engine::sdl
