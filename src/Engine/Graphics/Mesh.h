#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"
#include "Engine/Graphics/Sprite.h"

#include <vector>

namespace Orvak::Engine {

/// Tinted, textured triangles, drawn part by part in order.
struct Mesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv; ///< From (0, 0) at the sprite's bottom left to (1, 1) at its top right.
        Color color = Colors::White;
    };

    /// The next `indexCount` entries of `indices`, drawn with one sprite (in plain colour if that is null).
    struct Part {
        Sprite sprite;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Part> parts;

    /// Adds a part that shows the `uv` region of `sprite` in `rect`.
    void AddQuad(const Sprite& sprite, const Rect& rect, Color color = Colors::White, const Rect& uv = {0, 0, 1, 1});
    void Clear();
};

} // namespace Orvak::Engine
