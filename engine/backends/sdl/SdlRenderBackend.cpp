#include "engine/backends/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/backends/sdl/SpriteTextureCache.h"
#include "engine/backends/sdl/TextTextureCache.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine::sdl {

namespace {
constexpr int kMaxOutputSize = 8192;

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The canvas rectangle (bottom-left, y up) as output pixels, edges rounded to the nearest pixel.
SDL_Rect clipToPixels(const Screen& screen, const Rect& clip) {
    Vec2 topLeft = screen.canvasToScreen({clip.x, clip.y + clip.h});
    Vec2 bottomRight = screen.canvasToScreen({clip.x + clip.w, clip.y});
    int left = static_cast<int>(std::lround(topLeft.x)), top = static_cast<int>(std::lround(topLeft.y));
    int right = static_cast<int>(std::lround(bottomRight.x)),
        bottom = static_cast<int>(std::lround(bottomRight.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
}  // namespace

struct SdlRenderBackend::State {
    std::unique_ptr<SdlSystem> system = std::make_unique<SdlSystem>();
    SurfacePtr surface;  // off-screen: what the software renderer draws on
    SDL_Window* window = nullptr;
    RendererPtr renderer;
    TexturePtr frame;  // windowed: the frame is drawn here, then presented, so it can be read back
    int width = 1, height = 1;
    Screen screen;
    FontLibrary fonts;
    TextTextureCache text{fonts};
    SpriteTextureCache sprites;
    std::vector<SDL_Vertex> vertices;

    void setSize(int w, int h) {
        width = w;
        height = h;
        screen.setSize(w, h);
    }
    bool makeFrameTexture() {
        frame.reset();
        if (!SDL_RenderTargetSupported(renderer.get())) return false;
        frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      width, height));
        if (!frame) Log::warning(std::string("no frame texture, screenshots unavailable: ") + SDL_GetError());
        return frame != nullptr;
    }
};

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}
SdlRenderBackend::~SdlRenderBackend() = default;

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createForWindow(SDL_Window* window) {
    if (!window) {
        Log::error("SdlRenderBackend: no window");
        return nullptr;
    }
    auto state = std::make_unique<State>();
    if (!state->system->ok()) return nullptr;
    state->window = window;
    state->renderer.reset(SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!state->renderer) {
        Log::warning(std::string("no accelerated renderer, using software: ") + SDL_GetError());
        state->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!state->renderer) {
        Log::error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend(std::move(state)));
    backend->refreshOutputSize();
    backend->state_->makeFrameTexture();
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createOffscreen(int width, int height) {
    width = std::clamp(width, 1, kMaxOutputSize);
    height = std::clamp(height, 1, kMaxOutputSize);
    auto state = std::make_unique<State>();
    if (!state->system->ok()) return nullptr;
    state->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!state->surface) {
        Log::error(std::string("cannot create the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    state->renderer.reset(SDL_CreateSoftwareRenderer(state->surface.get()));
    if (!state->renderer) {
        Log::error(std::string("cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    state->setSize(width, height);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(state)));
}

std::unique_ptr<RenderBackend> createOffscreenRenderer(int width, int height) {
    return SdlRenderBackend::createOffscreen(width, height);
}

int SdlRenderBackend::outputWidth() const {
    return state_->width;
}
int SdlRenderBackend::outputHeight() const {
    return state_->height;
}
bool SdlRenderBackend::offscreen() const {
    return state_->surface != nullptr;
}
FontLibrary& SdlRenderBackend::fonts() {
    return state_->fonts;
}
const TextTextureCache& SdlRenderBackend::textCache() const {
    return state_->text;
}
const SpriteTextureCache& SdlRenderBackend::spriteCache() const {
    return state_->sprites;
}

std::string SdlRenderBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(state_->renderer.get(), &info) != 0 || !info.name) return "unknown";
    return info.name;
}

bool SdlRenderBackend::refreshOutputSize() {
    if (offscreen()) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(state_->renderer.get(), &w, &h) != 0) return false;
    w = std::clamp(w, 1, kMaxOutputSize);
    h = std::clamp(h, 1, kMaxOutputSize);
    if (w == state_->width && h == state_->height) return false;
    state_->setSize(w, h);
    if (state_->frame) state_->makeFrameTexture();
    return true;
}

void SdlRenderBackend::releaseTextures() {
    state_->text.clear();
    state_->sprites.clear();
    if (state_->frame) state_->makeFrameTexture();
}

Vec2 SdlRenderBackend::measure(std::string_view utf8, float fontSize, FontFace face, bool bold) {
    return state_->fonts.measure(utf8, fontSize, face, bold);
}

void SdlRenderBackend::render(const DrawList& list, Color clear) {
    SDL_Renderer* r = state_->renderer.get();
    if (state_->frame) SDL_SetRenderTarget(r, state_->frame.get());
    SDL_RenderSetClipRect(r, nullptr);
    SDL_Color c = toSdl(clear);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const DrawBatch& batch : list.batches()) drawBatch(list, batch);
    SDL_RenderSetClipRect(r, nullptr);
    if (offscreen()) {
        SDL_RenderFlush(r);
        return;
    }
    if (state_->frame) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, state_->frame.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(r);
}

void SdlRenderBackend::drawBatch(const DrawList& list, const DrawBatch& batch) {
    const auto& source = list.vertices();
    if (batch.vertexCount == 0) return;
    if (batch.vertexCount % 3 != 0 || batch.firstVertex > source.size() ||
        batch.vertexCount > source.size() - batch.firstVertex) {
        Log::warnOnce("render-bad-batch", "draw batch with a bad vertex range skipped");
        return;
    }
    SDL_Renderer* r = state_->renderer.get();
    const Screen& screen = state_->screen;
    if (batch.clip) {
        SDL_Rect rect = clipToPixels(screen, *batch.clip);
        // Nothing of the batch is visible; older SDL versions treat a zero-size clip as no clip at all.
        if (rect.w <= 0 || rect.h <= 0) return;
        SDL_RenderSetClipRect(r, &rect);
    } else {
        SDL_RenderSetClipRect(r, nullptr);
    }
    SDL_Texture* texture = nullptr;
    if (batch.source == DrawSource::Sprite) {
        texture = state_->sprites.get(r, batch.name, batch.nominalSize, screen.scale());
    } else if (batch.source == DrawSource::Text) {
        int pixels = static_cast<int>(std::lround(batch.fontSize * screen.scale()));
        texture = state_->text.get(r, batch.name, std::clamp(pixels, 0, FontLibrary::kMaxPixelSize),
                                   batch.face, batch.bold);
        if (!texture) return;
    }
    auto& out = state_->vertices;
    out.clear();
    for (uint32_t i = 0; i < batch.vertexCount; ++i) {
        const Vertex& v = source[batch.firstVertex + i];
        Vec2 p = screen.canvasToScreen(v.position);
        out.push_back({{p.x, p.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
    }
    if (SDL_RenderGeometry(r, texture, out.data(), static_cast<int>(out.size()), nullptr, 0) != 0)
        Log::warnOnce("render-geometry", std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
}

bool SdlRenderBackend::readBack(const SDL_Rect* rect, void* pixels, int pitch) const {
    SDL_Renderer* r = state_->renderer.get();
    if (!offscreen() && !state_->frame) {
        Log::warnOnce("render-readback", "this window renderer cannot read back its frames");
        return false;
    }
    if (state_->frame) SDL_SetRenderTarget(r, state_->frame.get());
    int failed = SDL_RenderReadPixels(r, rect, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    if (state_->frame) SDL_SetRenderTarget(r, nullptr);
    if (failed != 0)
        Log::warnOnce("render-readback-failed", std::string("frame readback failed: ") + SDL_GetError());
    return failed == 0;
}

std::optional<Color> SdlRenderBackend::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= state_->width || y >= state_->height) return std::nullopt;
    SDL_Rect one{x, y, 1, 1};
    uint32_t value = 0;
    if (!readBack(&one, &value, 4)) return std::nullopt;
    return Color::rgb255((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, (value >> 24) & 0xFF);
}

std::vector<uint32_t> SdlRenderBackend::framePixels() const {
    std::vector<uint32_t> pixels(static_cast<size_t>(state_->width) * state_->height);
    if (!readBack(nullptr, pixels.data(), state_->width * 4)) pixels.clear();
    return pixels;
}

bool SdlRenderBackend::saveScreenshot(const std::string& path) {
    SurfacePtr copy(
        SDL_CreateRGBSurfaceWithFormat(0, state_->width, state_->height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!copy) {
        Log::error(std::string("screenshot failed: ") + SDL_GetError());
        return false;
    }
    if (!readBack(nullptr, copy->pixels, copy->pitch)) {
        Log::error("screenshot failed: the frame could not be read back");
        return false;
    }
    if (IMG_SavePNG(copy.get(), path.c_str()) != 0) {
        Log::error("cannot write screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
