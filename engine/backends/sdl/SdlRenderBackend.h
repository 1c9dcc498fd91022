#pragma once
// The SDL renderer behind engine::RenderBackend, either on a window (accelerated with vsync, falling
// back to software) or off-screen on a memory surface with the software renderer (no window, no
// display: works with SDL_VIDEODRIVER=dummy). The canvas maps to pixels exactly as engine::Screen
// maps it; each batch is clipped to its clip rectangle and drawn as triangles whose vertex colours
// multiply the sprite or text image. This header is free of SDL so the app may include it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;

namespace engine::sdl {

class FontLibrary;
class TextTextureCache;
class SpriteTextureCache;

class SdlRenderBackend final : public RenderBackend {
  public:
    // A renderer for an existing window, which must outlive the backend. Null (logged) on failure.
    static std::unique_ptr<SdlRenderBackend> createForWindow(SDL_Window* window);
    // An off-screen renderer of width x height pixels (each clamped to 1..8192). Starts the SDL
    // libraries it needs for as long as it lives. Null (logged) on failure.
    static std::unique_ptr<SdlRenderBackend> createOffscreen(int width, int height);
    ~SdlRenderBackend() override;

    int outputWidth() const override;
    int outputHeight() const override;
    void render(const DrawList& list, Color clear) override;
    bool saveScreenshot(const std::string& path) override;
    Vec2 measure(std::string_view utf8, float fontSize, FontFace face, bool bold) override;

    // Re-reads the window's output size (after a resize); true when it changed.
    bool refreshOutputSize();
    // Drops every cached texture (after the graphics device was reset).
    void releaseTextures();

    bool offscreen() const;
    std::string rendererName() const;
    // The colour of one pixel of the last frame, 0..255 per channel in a Color's 0..1 range;
    // nullopt outside the output.
    std::optional<Color> pixel(int x, int y) const;
    // Every pixel of the last frame as 0xAARRGGBB, row by row; empty when it cannot be read.
    std::vector<uint32_t> framePixels() const;

    FontLibrary& fonts();
    const TextTextureCache& textCache() const;
    const SpriteTextureCache& spriteCache() const;

  private:
    struct State;
    explicit SdlRenderBackend(std::unique_ptr<State> state);
    void drawBatch(const DrawList& list, const DrawBatch& batch);
    bool readBack(const SDL_Rect* rect, void* pixels, int pitch) const;

    std::unique_ptr<State> state_;
};

// The off-screen renderer as the engine's interface (for headless runs, screenshots and benchmarks).
// Null (logged) when SDL cannot create it.
std::unique_ptr<RenderBackend> createOffscreenRenderer(int width, int height);

}  // namespace engine::sdl
