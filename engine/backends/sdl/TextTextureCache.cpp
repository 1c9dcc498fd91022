/*
 * Renders text through SDL_ttf into a white texture and reuses it while the same text, size, face
 * and weight are asked for. get() checks the cache and calls rasterise() on a miss. The cache
 * keeps ownership of the returned texture, so a later insert or clear() can free it; fetch it anew
 * for each draw.
 */
#include "engine/backends/sdl/TextTextureCache.h"

#include <functional>

#include "engine/core/Log.h"

namespace engine::sdl {

size_t TextTextureCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    // Packs size, face and weight into one int: size 20, face 1 and bold give 20 * 16 + 2 + 1 =
    // 323. A hash clash costs only speed, as Key equality decides.
    h ^= std::hash<int>{}(k.pixelSize * 16 + static_cast<int>(k.face) * 2 + (k.bold ? 1 : 0)) + 0x9e3779b9 +
         (h << 6);
    return h;
}

TextTextureCache::TextTextureCache(FontLibrary& fonts, size_t capacity) : fonts_(fonts), cache_(capacity) {}

SDL_Texture* TextTextureCache::get(SDL_Renderer* renderer, std::string_view utf8, int pixelSize,
                                   FontFace face, bool bold) {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    Key key{std::string(utf8), pixelSize, face, bold};
    if (TexturePtr* hit = cache_.find(key)) return hit->get();
    TexturePtr texture = rasterise(renderer, key);
    // Failures are not cached, so each later call tries again.
    if (!texture) return nullptr;
    return cache_.insert(key, std::move(texture)).get();
}

TexturePtr TextTextureCache::rasterise(SDL_Renderer* renderer, const Key& key) {
    TTF_Font* font = fonts_.font(key.face, key.bold, key.pixelSize);
    if (!font) return nullptr;
    ++rasterisations_;
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        Log::warnOnce("text-render:" + key.text, "cannot render text '" + key.text + "': " + TTF_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        Log::warnOnce("text-texture:" + key.text, "cannot upload text '" + key.text + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine::sdl
