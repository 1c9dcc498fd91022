#pragma once
// What the widget layer hands the render backend each frame: textured or solid triangles in
// canvas units (origin centre, y up), in draw order, each batch with an optional clip rectangle.
// Sprites are referenced by name and text by its UTF-8 content; the backend rasterises and caches
// them. Strings are views into widget-owned text that stays valid until the frame is drawn.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec2 position;  // canvas units
    Color color;    // multiplies the texture (tint and opacity)
    Vec2 uv;        // 0..1 over the sprite or text image
};

enum class DrawSource : uint8_t { Solid, Sprite, Text };

// Which face of the font to use: the CJK faces differ in regional glyph forms.
enum class FontFace : uint8_t { Korean, Japanese, SimplifiedChinese, TraditionalChinese };

struct DrawBatch {
    DrawSource source = DrawSource::Solid;
    std::string_view name;  // sprite name, or the text for Text batches
    float fontSize = 0;     // canvas units, Text only
    FontFace face = FontFace::Korean;
    bool bold = false;
    // Size in canvas units at which the sprite is shown; the backend rasterises vector art near
    // this size times the output scale.
    Vec2 nominalSize{};
    std::optional<Rect> clip;  // canvas units
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;  // a triangle list: a multiple of 3
};

class DrawList {
  public:
    void clear() {
        vertices_.clear();
        batches_.clear();
    }
    // Appends a quad (two triangles) to a new batch. Corners are bottom-left, bottom-right,
    // top-right, top-left, with their uvs.
    DrawBatch& addQuad(const DrawBatch& batch, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    // Appends triangles to a new batch.
    DrawBatch& addTriangles(const DrawBatch& batch, const Vertex* vertices, size_t count);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

  private:
    std::vector<Vertex> vertices_;
    std::vector<DrawBatch> batches_;
};

}  // namespace engine
