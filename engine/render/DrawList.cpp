/*
 * Appends vertices to one shared array and records for each batch the range it occupies.
 */
#include "engine/render/DrawList.h"

namespace engine {

DrawBatch& DrawList::addQuad(const DrawBatch& batch, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    // Two triangles share the diagonal from corner 0 to corner 2, so four corners become six
    // vertices.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    DrawBatch& b = batches_.emplace_back(batch);
    b.firstVertex = static_cast<uint32_t>(vertices_.size());
    b.vertexCount = 6;
    for (int i : kOrder) vertices_.push_back({corners[i], color, uvs[i]});
    return b;
}

DrawBatch& DrawList::addTriangles(const DrawBatch& batch, const Vertex* vertices, size_t count) {
    // The returned reference holds only until the next batch is added, which may move the array.
    DrawBatch& b = batches_.emplace_back(batch);
    b.firstVertex = static_cast<uint32_t>(vertices_.size());
    b.vertexCount = static_cast<uint32_t>(count);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    return b;
}

}  // namespace engine
