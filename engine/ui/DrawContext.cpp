/*
 * Applies the context's current transform, alpha and clip to local geometry and hands the result
 * to the draw list; addRect() goes through addQuad() so that this happens once.
 */
#include "engine/ui/DrawContext.h"

namespace engine {

void DrawContext::addQuad(DrawBatch batch, const Vec2 localCorners[4], const Vec2 uvs[4], Color color) {
    Vec2 world[4];
    for (int i = 0; i < 4; ++i) world[i] = transform_.apply(localCorners[i]);
    batch.clip = clip_;
    color.a *= alpha_;
    list_->addQuad(batch, world, uvs, color);
}

void DrawContext::addRect(const DrawBatch& batch, const Rect& local, Color color, float u0, float v0,
                          float u1, float v1) {
    const Vec2 corners[4] = {{local.x, local.y},
                             {local.x + local.w, local.y},
                             {local.x + local.w, local.y + local.h},
                             {local.x, local.y + local.h}};
    // v runs against local y: the corners at the lower y take v1, those at the higher y take v0.
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    addQuad(batch, corners, uvs, color);
}

// Transforms and fades the caller's array in place, so passing the same vertices again would apply
// both twice.
void DrawContext::addTriangles(DrawBatch batch, Vertex* localVertices, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        localVertices[i].position = transform_.apply(localVertices[i].position);
        localVertices[i].color.a *= alpha_;
    }
    batch.clip = clip_;
    list_->addTriangles(batch, localVertices, count);
}

}  // namespace engine
