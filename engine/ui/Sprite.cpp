#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/Engine.h"
#include "engine/ui/DrawContext.h"

namespace engine {

namespace {
// How far a tile reaches under the next one, in canvas units (about a pixel on a phone screen).
constexpr float kTileOverlap = 2.f;
// Tiled sprites emit at most this many quads; beyond it the tiles are enlarged uniformly so
// they still cover the widget (a huge tiled area is a backdrop where exact tile size is moot).
constexpr int kMaxTiles = 256;

const SpriteInfo* lookUp(const std::string& name) {
    if (name.empty() || !Engine::hasCurrent()) return nullptr;
    const SpriteInfo& info = Engine::current().resources().sprite(name);
    return info.found ? &info : nullptr;
}
}  // namespace

void Sprite::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.f, 1.f);
}

void Sprite::makePixelPerfect() {
    if (const SpriteInfo* info = lookUp(spriteName_); info && info->size.x > 0 && info->size.y > 0)
        setSize(info->size);
}

Rect Sprite::faceRect() const {
    Rect r = localRect();
    const SpriteInfo* info = lookUp(spriteName_);
    if (!info || info->size.x <= 0 || info->size.y <= 0) return r;
    const float* pad = info->padding;
    float sx = 1, sy = 1;
    if (type_ == SpriteType::Sliced) {
        // The padding lies within the borders, which shrink only on a widget smaller than them.
        const float* b = info->border;
        if (b[0] + b[2] > r.w) sx = r.w / (b[0] + b[2]);
        if (b[1] + b[3] > r.h) sy = r.h / (b[1] + b[3]);
    } else {
        sx = r.w / info->size.x;
        sy = r.h / info->size.y;
    }
    const float left = pad[0] * sx, bottom = pad[1] * sy, right = pad[2] * sx, top = pad[3] * sy;
    return {r.x + left, r.y + bottom, std::max(0.f, r.w - left - right), std::max(0.f, r.h - bottom - top)};
}

void Sprite::draw(DrawContext& context) {
    DrawBatch batch;
    batch.source = DrawSource::Sprite;
    batch.name = spriteName_;
    batch.nominalSize = size();
    switch (type_) {
        case SpriteType::Simple:
            drawSimple(context, batch);
            break;
        case SpriteType::Sliced:
            drawSliced(context, batch);
            break;
        case SpriteType::Tiled:
            drawTiled(context, batch);
            break;
        case SpriteType::Filled:
            drawFilled(context, batch);
            break;
    }
}

void Sprite::emitRect(DrawContext& context, const DrawBatch& batch, Rect r, float u0, float v0, float u1,
                      float v1) const {
    if (r.w <= 0 || r.h <= 0) return;
    if (flipX_) {
        // Mirror about the widget's vertical centre line.
        Rect full = localRect();
        r.x = full.x + full.w - (r.x - full.x) - r.w;
        std::swap(u0, u1);
    }
    context.addRect(batch, r, color(), u0, v0, u1, v1);
}

void Sprite::drawSimple(DrawContext& context, const DrawBatch& batch) const {
    emitRect(context, batch, localRect(), 0, 0, 1, 1);
}

void Sprite::drawSliced(DrawContext& context, const DrawBatch& batch) const {
    const SpriteInfo* info = lookUp(spriteName_);
    if (!info || info->size.x <= 0 || info->size.y <= 0 ||
        (info->border[0] + info->border[1] + info->border[2] + info->border[3]) <= 0) {
        drawSimple(context, batch);
        return;
    }
    Rect r = localRect();
    // Borders keep their native size but shrink to fit a widget smaller than them.
    float left = info->border[0], bottom = info->border[1], right = info->border[2], top = info->border[3];
    float sx = (left + right) > r.w ? r.w / (left + right) : 1.f;
    float sy = (bottom + top) > r.h ? r.h / (bottom + top) : 1.f;
    const float xs[4] = {r.x, r.x + left * sx, r.x + r.w - right * sx, r.x + r.w};
    const float ys[4] = {r.y, r.y + bottom * sy, r.y + r.h - top * sy, r.y + r.h};
    const float us[4] = {0, left / info->size.x, 1 - right / info->size.x, 1};
    // v grows downward in the image: the bottom edge of the widget is v = 1.
    const float vs[4] = {1, 1 - bottom / info->size.y, top / info->size.y, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            emitRect(context, batch, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                     us[col], vs[row + 1], us[col + 1], vs[row]);
}

void Sprite::drawTiled(DrawContext& context, DrawBatch batch) const {
    const SpriteInfo* info = lookUp(spriteName_);
    Vec2 tile = info ? info->size : Vec2{};
    Rect r = localRect();
    if (tile.x <= 0 || tile.y <= 0) {
        drawSimple(context, batch);
        return;
    }
    float cols = std::ceil(r.w / tile.x), rows = std::ceil(r.h / tile.y);
    if (cols * rows > kMaxTiles) {
        float grow = std::sqrt(cols * rows / kMaxTiles);
        tile = tile * grow;
        cols = std::ceil(r.w / tile.x);
        rows = std::ceil(r.h / tile.y);
    }
    batch.nominalSize = tile;
    // Tiles start at the top-left corner; the last row and column are cut with their uvs. Every tile
    // but the last of its row and column reaches a little under its neighbour, so a rasterised
    // image's soft edge never shows as a seam between tiles.
    const int lastRow = static_cast<int>(rows) - 1, lastCol = static_cast<int>(cols) - 1;
    for (int row = 0; row <= lastRow; ++row) {
        float top = r.y + r.h - row * tile.y;
        float h = std::min(tile.y, top - r.y);
        float drawH = row < lastRow ? h + kTileOverlap : h;
        for (int col = 0; col <= lastCol; ++col) {
            float x = r.x + col * tile.x;
            float w = std::min(tile.x, r.x + r.w - x);
            float drawW = col < lastCol ? w + kTileOverlap : w;
            emitRect(context, batch, {x, top - drawH, drawW, drawH}, 0, 0, w / tile.x, h / tile.y);
        }
    }
}

void Sprite::drawFilled(DrawContext& context, const DrawBatch& batch) const {
    if (fillAmount_ <= 0) return;
    Rect r = localRect();
    if (fillDirection_ == FillDirection::Radial360) {
        drawRadial(context, batch);
        return;
    }
    float f = fillAmount_;
    if (fillDirection_ == FillDirection::Horizontal) {
        float w = r.w * f;
        if (fillInverted_)
            emitRect(context, batch, {r.x + r.w - w, r.y, w, r.h}, 1 - f, 0, 1, 1);
        else
            emitRect(context, batch, {r.x, r.y, w, r.h}, 0, 0, f, 1);
    } else {
        float h = r.h * f;
        if (fillInverted_)
            emitRect(context, batch, {r.x, r.y + r.h - h, r.w, h}, 0, 0, 1, f);
        else
            emitRect(context, batch, {r.x, r.y, r.w, h}, 0, 1 - f, 1, 1);
    }
}

Vec2 Sprite::radialPoint(float turns) const {
    // A point on the widget's border in the direction `turns` (0 = up, clockwise).
    Rect r = localRect();
    float angle = turns * 2 * std::numbers::pi_v<float>;
    float dx = std::sin(angle), dy = std::cos(angle);
    float halfW = r.w / 2, halfH = r.h / 2;
    float t = std::min(std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e30f,
                       std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e30f);
    return {r.x + halfW + dx * t, r.y + halfH + dy * t};
}

void Sprite::drawRadial(DrawContext& context, const DrawBatch& batch) const {
    // A fan from the centre: filled from the top clockwise (counter-clockwise when inverted),
    // with a vertex at every corner it passes so the shape stays the widget's rectangle.
    Rect r = localRect();
    float stops[7];
    int count = 0;
    stops[count++] = 0;
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < fillAmount_) stops[count++] = corner;
    stops[count++] = fillAmount_;
    Vertex vertices[18];
    size_t n = 0;
    Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    auto vertexAt = [&](Vec2 p) {
        // Border points carry rounding: clamp so the texture coordinates never leave 0..1.
        Vec2 uv{std::clamp((p.x - r.x) / r.w, 0.f, 1.f), std::clamp(1 - (p.y - r.y) / r.h, 0.f, 1.f)};
        if (flipX_) uv.x = 1 - uv.x;
        return Vertex{p, color(), uv};
    };
    for (int i = 0; i + 1 < count; ++i) {
        float a = stops[i], b = stops[i + 1];
        if (fillInverted_) {
            a = -a;
            b = -b;
        }
        vertices[n++] = vertexAt(centre);
        vertices[n++] = vertexAt(radialPoint(a));
        vertices[n++] = vertexAt(radialPoint(b));
    }
    if (n > 0) context.addTriangles(batch, vertices, n);
}

void SolidRect::draw(DrawContext& context) {
    DrawBatch batch;
    batch.source = DrawSource::Solid;
    batch.nominalSize = size();
    context.addRect(batch, localRect(), color());
}

}  // namespace engine
