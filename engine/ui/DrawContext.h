#pragma once
// What a widget needs to append itself to the frame's draw list: its world transform, its final
// alpha, the clip rectangle of its panels (canvas units) and a text measurer. The helpers take
// corners in the widget object's local space and apply the transform, alpha and clip.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class DrawContext {
  public:
    DrawContext(DrawList& list, TextMeasurer& measurer) : list_(&list), measurer_(&measurer) {}

    // Set by the UI root before each widget draws.
    void setWidgetState(const Affine2& transform, float alpha, const std::optional<Rect>& clip) {
        transform_ = transform;
        alpha_ = alpha;
        clip_ = clip;
    }

    const Affine2& transform() const { return transform_; }
    float alpha() const { return alpha_; }
    const std::optional<Rect>& clip() const { return clip_; }
    TextMeasurer& measurer() const { return *measurer_; }
    DrawList& list() const { return *list_; }

    // Appends a quad given in local space (bottom-left, bottom-right, top-right, top-left); the
    // colour's alpha is multiplied by the final alpha and the batch gets the current clip.
    void addQuad(DrawBatch batch, const Vec2 localCorners[4], const Vec2 uvs[4], Color color);
    // Same for an axis-aligned local rectangle with uvs spanning u0..u1, v0..v1 (v grows downward,
    // as in the image).
    void addRect(const DrawBatch& batch, const Rect& local, Color color, float u0 = 0, float v0 = 0,
                 float u1 = 1, float v1 = 1);
    // Appends a triangle list given in local space.
    void addTriangles(DrawBatch batch, Vertex* localVertices, size_t count);

  private:
    DrawList* list_;
    TextMeasurer* measurer_;
    Affine2 transform_{};
    float alpha_ = 1;
    std::optional<Rect> clip_;
};

}  // namespace engine
