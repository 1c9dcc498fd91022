/*
 * Turns a sprite name and a display size into an SDL texture, decoding the image on a cache miss.
 * get() resolves the name, picks a raster size for SVG art and looks in the cache; load() decodes
 * and uploads what is absent, and a shared placeholder stands in when either step fails. Textures
 * belong to the renderer that made them and the cache key leaves the renderer out, so the same
 * renderer must be passed until clear() is called.
 */
#include "engine/backends/sdl/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
constexpr int kPlaceholderSize = 16;
constexpr int kPlaceholderCheck = 4;

// Compares the last four characters in lower case, so "icon.SVG" counts as SVG.
bool isSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

struct Lookup {
    bool found = false;
    std::string file;
    Vec2 size;
    bool nineSlice = false;
};

Lookup lookUp(std::string_view name) {
    // Without a current engine the default Lookup has found == false, which leads get() to the
    // placeholder.
    if (!Engine::hasCurrent()) return {};
    const SpriteInfo& info = Engine::current().resources().sprite(name);
    bool sliced = info.border[0] > 0 || info.border[1] > 0 || info.border[2] > 0 || info.border[3] > 0;
    return {info.found, info.file, info.size, sliced};
}

// Pixels of the longer side to rasterise at. Nine-slice art keeps its corners at native size, so it
// follows the output scale only; other art follows the size it is shown at.
float wantedPixels(const Lookup& sprite, Vec2 nominal, float outputScale) {
    float nativeLong = std::max(sprite.size.x, sprite.size.y);
    if (nativeLong <= 0) return std::max(nominal.x, nominal.y) * outputScale;
    if (sprite.nineSlice || nominal.x <= 0 || nominal.y <= 0) return nativeLong * outputScale;
    // The larger ratio wins so that neither side is short of pixels: 64x32 art shown at 100x100
    // with scale 2 stretches by max(1.56, 3.125), giving 64 * 3.125 * 2 = 400 pixels.
    float stretch =
        std::max(nominal.x / std::max(sprite.size.x, 1.f), nominal.y / std::max(sprite.size.y, 1.f));
    return nativeLong * stretch * outputScale;
}
}  // namespace

SpriteTextureCache::SpriteTextureCache() : cache_(kCapacity) {}

int SpriteTextureCache::bucketFor(float pixels) {
    if (!(pixels > 0)) return kBucket;  // also catches NaN
    float clamped = std::min(pixels, static_cast<float>(kMaxRasterSize));
    // Rounds up, so 400 pixels become 13 * 32 = 416 and nearby sizes share one raster.
    int bucket = static_cast<int>(std::ceil(clamped / kBucket)) * kBucket;
    return std::clamp(bucket, kBucket, kMaxRasterSize);
}

void SpriteTextureCache::clear() {
    cache_.clear();
    placeholder_.reset();
}

SDL_Texture* SpriteTextureCache::get(SDL_Renderer* renderer, std::string_view name, Vec2 nominalSize,
                                     float outputScale) {
    Lookup sprite = lookUp(name);
    if (!sprite.found) {
        Log::warnOnce("sprite-missing:" + std::string(name),
                      "sprite '" + std::string(name) + "' not found; drawing a placeholder");
        return placeholder(renderer);
    }
    const bool svg = isSvg(sprite.file);
    // Bucket 0 marks art that is not SVG: it has one cache entry whatever size it is shown at, and
    // load() reads it with IMG_Load.
    const int bucket = svg ? bucketFor(wantedPixels(sprite, nominalSize, outputScale)) : 0;
    std::string key = std::string(name) + '#' + std::to_string(bucket);
    if (Entry* hit = cache_.find(key)) return hit->texture ? hit->texture.get() : placeholder(renderer);
    // Failures are stored too, as a null texture, so a broken file is not decoded again on each
    // frame while its entry stays cached.
    Entry& entry =
        cache_.insert(key, Entry{load(renderer, std::string(name), sprite.file, bucket, sprite.size)});
    return entry.texture ? entry.texture.get() : placeholder(renderer);
}

TexturePtr SpriteTextureCache::load(SDL_Renderer* renderer, const std::string& name, const std::string& file,
                                    int bucket, Vec2 nativeSize) {
    ++decodes_;
    SurfacePtr surface =
        bucket > 0 ? decodeSvg(file, bucket, nativeSize) : SurfacePtr(IMG_Load(file.c_str()));
    if (!surface) {
        Log::warnOnce("sprite-decode:" + name,
                      "cannot decode sprite '" + name + "' (" + file + "): " + IMG_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        Log::warnOnce("sprite-texture:" + name, "cannot upload sprite '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SurfacePtr SpriteTextureCache::decodeSvg(const std::string& file, int bucket, Vec2 nativeSize) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return nullptr;
    // Zero for the other side keeps the image's aspect ratio.
    bool wide = nativeSize.x >= nativeSize.y;
    // The bucket goes to the longer side: 64x32 art with bucket 416 is rasterised at 416x208.
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, wide ? bucket : 0, wide ? 0 : bucket));
    // IMG_LoadSizedSVG_RW leaves the stream open.
    SDL_RWclose(stream);
    return surface;
}

SDL_Texture* SpriteTextureCache::placeholder(SDL_Renderer* renderer) {
    if (placeholder_) return placeholder_.get();
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_ARGB8888));
    // Nothing is stored on failure, so the next call tries again.
    if (!surface) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 dark = SDL_MapRGBA(surface->format, 40, 40, 40, 255);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        // pitch counts bytes and may exceed the row's pixels, so the offset is added before the
        // cast to Uint32.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kPlaceholderSize; ++x)
            row[x] = ((x / kPlaceholderCheck + y / kPlaceholderCheck) % 2 == 0) ? magenta : dark;
    }
    placeholder_.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
    return placeholder_.get();
}

}  // namespace engine::sdl
