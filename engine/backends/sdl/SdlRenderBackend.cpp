/*
 * Draws a frame's draw list through an SDL renderer, onto a window or a memory surface. render
 * clears the target and hands each batch to drawBatch, which sets the clip, fetches a sprite or
 * text texture from its cache, maps the vertices to pixels through Screen and draws a plain
 * rectangle where it can, triangles otherwise. For a window the frame normally goes to a texture,
 * which is then copied and presented, so that readBack can still read it for pixel, framePixels
 * and saveScreenshot. State holds what these methods share.
 */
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
// Upper bound for either side of the output, on a window as well as off-screen; it also bounds the
// frame texture and the read-back buffers.
constexpr int kMaxOutputSize = 8192;

// Clamps before scaling, so a value outside 0..1 cannot wrap around in eight bits: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The canvas rectangle (bottom-left, y up) as output pixels, edges rounded to the nearest pixel.
SDL_Rect clipToPixels(const Screen& screen, const Rect& clip) {
    // Canvas y points up and screen y points down, so the canvas top edge, y + h, gives the
    // smaller screen y.
    Vec2 topLeft = screen.canvasToScreen({clip.x, clip.y + clip.h});
    Vec2 bottomRight = screen.canvasToScreen({clip.x + clip.w, clip.y});
    int left = static_cast<int>(std::lround(topLeft.x)), top = static_cast<int>(std::lround(topLeft.y));
    int right = static_cast<int>(std::lround(bottomRight.x)),
        bottom = static_cast<int>(std::lround(bottomRight.y));
    // The size is taken between rounded edges: 10.4 to 20.6 becomes 10 to 21, so 11 pixels. An
    // inverted clip gives 0 rather than a negative size, and drawBatch takes 0 as nothing to draw.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Absorbs the float error left by mapping canvas units to pixels: edges at 100.004 and 100 count
// as aligned, edges at 100.02 and 100 do not.
bool near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// Leaves the colour out; drawAxisAlignedQuad compares that over all six vertices.
bool samePoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return near(a.position.x, b.position.x) && near(a.position.y, b.position.y) &&
           near(a.tex_coord.x, b.tex_coord.x) && near(a.tex_coord.y, b.tex_coord.y);
}

// Draws a quad laid out as two triangles (bottom-left, bottom-right, top-right; bottom-left,
// top-right, top-left) with one colour and axis-aligned edges as a copy or a fill. The software
// renderer copies rectangles many times faster than it rasterises triangles. Returns false when
// the quad is rotated or shaded and must go through the triangle path.
bool drawAxisAlignedQuad(SDL_Renderer* r, SDL_Texture* texture, const std::vector<SDL_Vertex>& v, bool text) {
    // In this layout vertex 3 repeats vertex 0 and vertex 4 repeats vertex 2, which leaves 0, 1, 2
    // and 5 as the corners. Single triangles and batches of several quads fail here and take the
    // triangle path.
    if (v.size() != 6 || !samePoint(v[3], v[0]) || !samePoint(v[4], v[2])) return false;
    // A copy or fill has one colour for the whole rectangle, so a gradient needs the triangles,
    // which blend colours between vertices.
    for (size_t i = 1; i < 6; ++i)
        if (!sameColor(v[i].color, v[0].color)) return false;
    const SDL_Vertex &bl = v[0], &br = v[1], &tr = v[2], &tl = v[5];
    bool edgesAligned = near(bl.position.y, br.position.y) && near(tl.position.y, tr.position.y) &&
                        near(bl.position.x, tl.position.x) && near(br.position.x, tr.position.x);
    bool uvsAligned = near(bl.tex_coord.y, br.tex_coord.y) && near(tl.tex_coord.y, tr.tex_coord.y) &&
                      near(bl.tex_coord.x, tl.tex_coord.x) && near(br.tex_coord.x, tr.tex_coord.x);
    if (!edgesAligned || !uvsAligned) return false;
    // Edges are rounded, not sizes, so the pieces of a nine-slice sprite meet without seams.
    auto edge = [](float v) { return static_cast<int>(std::lround(v)); };
    // min and max also accept a mirrored quad, whose first corner may lie on the right or at the
    // top. Pieces from 0 to 10.4 and from 10.4 to 20.6 become 0..10 and 10..21; rounding the
    // second width, 10.2, would end that piece at 20 and leave a gap before a neighbour starting
    // at 21.
    int x0 = edge(std::min(bl.position.x, br.position.x)), x1 = edge(std::max(bl.position.x, br.position.x));
    int y0 = edge(std::min(bl.position.y, tl.position.y)), y1 = edge(std::max(bl.position.y, tl.position.y));
    // True means handled, not drawn: the caller must not go on to the triangles.
    if (x1 <= x0 || y1 <= y0) return true;  // smaller than a pixel
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    const SDL_Color c = bl.color;
    if (!texture) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        return SDL_RenderFillRect(r, &dst) == 0;
    }
    int tw = 0, th = 0;
    // A failed query here, like a failed fill or copy, returns false, so the caller still tries
    // the triangles with the same vertices.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    // The edge shown on the left (top) of the screen decides whether the image is mirrored.
    const SDL_Vertex& leftEdge = bl.position.x <= br.position.x ? bl : br;
    const SDL_Vertex& rightEdge = bl.position.x <= br.position.x ? br : bl;
    const SDL_Vertex& topEdge = tl.position.y <= bl.position.y ? tl : bl;
    const SDL_Vertex& bottomEdge = tl.position.y <= bl.position.y ? bl : tl;
    float u0 = leftEdge.tex_coord.x, u1 = rightEdge.tex_coord.x;
    float v0 = topEdge.tex_coord.y, v1 = bottomEdge.tex_coord.y;
    // With u 1 on the left edge and u 0 on the right, the image is flipped horizontally, while the
    // source rectangle below still gets the ordered range 0..1.
    int flip = (u0 > u1 ? SDL_FLIP_HORIZONTAL : 0) | (v0 > v1 ? SDL_FLIP_VERTICAL : 0);
    // Texture coordinates are fractions of the image: u from 0.25 to 0.5 on a texture 64 pixels
    // wide gives x 16 and width 16.
    SDL_Rect src{static_cast<int>(std::lround(std::min(u0, u1) * tw)),
                 static_cast<int>(std::lround(std::min(v0, v1) * th)),
                 static_cast<int>(std::lround(std::fabs(u1 - u0) * tw)),
                 static_cast<int>(std::lround(std::fabs(v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return true;  // nothing of the image is shown
    // Near the image's own size, copy it unscaled: scaling by 1.01 only blurs it. Text is measured
    // at the layout's size, which differs from the rasterised line by hinting, so it gets more room.
    // A piece of an image (a nine-slice corner) keeps its edges: its neighbours are stretched, and
    // a corner one pixel narrower than the edge beside it shows as a notch.
    const bool wholeImage = src.x == 0 && src.y == 0 && src.w == tw && src.h == th;
    // A text line of 200 by 12 pixels may differ by 20 across and 2 down; a sprite of any size may
    // differ by 2. Both axes must fit, or the copy is scaled.
    const int slackW = text ? std::max(2, src.w / 10) : 2, slackH = text ? std::max(2, src.h / 10) : 2;
    if (wholeImage && std::abs(dst.w - src.w) <= slackW && std::abs(dst.h - src.h) <= slackH) {
        // The left and top edges stay put; a 100-pixel sprite in a 102-pixel space ends 2 pixels
        // earlier on the right.
        dst.w = src.w;
        dst.h = src.h;
    }
    // Modulation is stored in the texture, which belongs to a cache and serves later batches too,
    // so it goes back to opaque white after the copy, even a failed one.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    int failed = SDL_RenderCopyEx(r, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return failed == 0;
}

}  // namespace

// The order of the members matters, because they are destroyed in reverse: the caches and the
// frame texture go before the renderer, the renderer before the surface it draws on, and the SDL
// libraries last. The text cache refers to the fonts, so they are declared before it.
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
    // Scratch space that drawBatch clears and refills; it keeps its capacity, so a batch seldom
    // allocates.
    std::vector<SDL_Vertex> vertices;

    // The sole place that changes the size, so that the canvas mapping in screen cannot drift from
    // the pixel size used for bounds checks and read-back.
    void setSize(int w, int h) {
        width = w;
        height = h;
        screen.setSize(w, h);
    }
    // Uses the current width and height, so setSize has to come first. On failure frame stays
    // null: render then draws straight to the window and readBack refuses.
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
    // No frame texture exists yet, so this call just records the size; the next line makes the
    // first texture with it.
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
    // The software renderer draws into the surface without owning it, so State keeps both. No
    // frame texture is needed, as the surface keeps its pixels after a render.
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

// Also false off-screen, where the size is fixed, and when SDL cannot tell the size; the old size
// then stays in force.
bool SdlRenderBackend::refreshOutputSize() {
    if (offscreen()) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(state_->renderer.get(), &w, &h) != 0) return false;
    w = std::clamp(w, 1, kMaxOutputSize);
    h = std::clamp(h, 1, kMaxOutputSize);
    if (w == state_->width && h == state_->height) return false;
    state_->setSize(w, h);
    // The frame texture must match the output size, or the final copy in render would be scaled.
    // The new one holds no picture until the next render.
    if (state_->frame) state_->makeFrameTexture();
    return true;
}

// The caches are asked for their textures again by drawBatch, so nothing is reloaded here. The
// frame texture is remade at once, because render draws into it first.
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
    // Batches are drawn in list order, so later ones cover earlier ones.
    for (const DrawBatch& batch : list.batches()) drawBatch(list, batch);
    SDL_RenderSetClipRect(r, nullptr);
    if (offscreen()) {
        // SDL queues draw commands; without a present, this flush is what makes them reach the
        // surface.
        SDL_RenderFlush(r);
        return;
    }
    if (state_->frame) {
        // The target has to be the window again before the copy, since a texture cannot be copied
        // onto itself and the present shows the window's buffer.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, state_->frame.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(r);
}

void SdlRenderBackend::drawBatch(const DrawList& list, const DrawBatch& batch) {
    const auto& source = list.vertices();
    if (batch.vertexCount == 0) return;
    // The count is compared with the vertices left after firstVertex instead of adding the two,
    // which could wrap around. With 12 vertices, a start of 9 and a count of 6 is refused because
    // 3 are left.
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
        // Text is rasterised at its size on the screen, so glyphs are not stretched: font size 16
        // at scale 1.5 asks for 24 pixels.
        int pixels = static_cast<int>(std::lround(batch.fontSize * screen.scale()));
        texture = state_->text.get(r, batch.name, std::clamp(pixels, 0, FontLibrary::kMaxPixelSize),
                                   batch.face, batch.bold);
        // Text without a texture is dropped, as its quad would otherwise be filled as a solid box.
        // A batch of another kind goes on with a null texture and is filled with its vertex
        // colours.
        if (!texture) return;
    }
    auto& out = state_->vertices;
    out.clear();
    for (uint32_t i = 0; i < batch.vertexCount; ++i) {
        const Vertex& v = source[batch.firstVertex + i];
        Vec2 p = screen.canvasToScreen(v.position);
        out.push_back({{p.x, p.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
    }
    if (drawAxisAlignedQuad(r, texture, out, batch.source == DrawSource::Text)) return;
    if (SDL_RenderGeometry(r, texture, out.data(), static_cast<int>(out.size()), nullptr, 0) != 0)
        Log::warnOnce("render-geometry", std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
}

// Reads from the frame texture when there is one, since a window's own buffer is not dependable
// after a present, and sets the target back to the window afterwards. A null rect means the whole
// output; pitch is the length of a row in bytes.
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
    // The format packs alpha into the top byte: 0xFF336699 gives red 0x33, green 0x66, blue 0x99
    // and alpha 0xFF.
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
    // The rows are written with the surface's own pitch, so any padding between them is respected.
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
