/*
 * Appends sprite quads to a mesh and empties its three lists together, since the parts' counts
 * only make sense against the indices.
 */
#include "Engine/Graphics/Mesh.h"

namespace Orvak::Engine {

void Mesh::AddQuad(const Sprite& sprite, const Rect& rect, Color color, const Rect& uv) {
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        vertices.push_back({rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, color});
    }
    // The corners run round from the bottom left, so both triangles share the diagonal from 0 to
    // 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    parts.push_back({sprite, 6});
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    parts.clear();
}

} // namespace Orvak::Engine
