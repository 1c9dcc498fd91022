#pragma once
// Sprite images as textures. Names resolve through the current engine's Resources. SVG art is
// rasterised near the size it is shown at (rounded up to a 32-pixel bucket, cached per bucket);
// PNG images are loaded once. A sprite that is missing or cannot be decoded gets a magenta and
// dark checker placeholder, with one warning per name.
#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/backends/sdl/LruCache.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/core/Math.h"

namespace engine::sdl {

class SpriteTextureCache {
  public:
    static constexpr int kBucket = 32;
    static constexpr int kMaxRasterSize = 4096;
    static constexpr size_t kCapacity = 256;

    SpriteTextureCache();

    // The texture for a sprite shown at nominalSize canvas units with outputScale pixels per unit;
    // never null while the renderer works (the placeholder stands in for missing art).
    SDL_Texture* get(SDL_Renderer* renderer, std::string_view name, Vec2 nominalSize, float outputScale);
    SDL_Texture* placeholder(SDL_Renderer* renderer);

    // The raster size of the longer side for wanted pixels: the next multiple of 32, within 32..4096.
    static int bucketFor(float pixels);

    // How many image files were decoded since construction.
    int decodes() const { return decodes_; }
    void clear();

  private:
    struct Entry {
        TexturePtr texture;  // null: the sprite failed, draw the placeholder
    };

    TexturePtr load(SDL_Renderer* renderer, const std::string& name, const std::string& file, int bucket,
                    Vec2 nativeSize);
    SurfacePtr decodeSvg(const std::string& file, int bucket, Vec2 nativeSize);

    LruCache<std::string, Entry> cache_;
    TexturePtr placeholder_;
    int decodes_ = 0;
};

}  // namespace engine::sdl
