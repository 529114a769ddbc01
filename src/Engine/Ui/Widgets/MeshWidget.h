#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

/// Triangles in the element's local space, cut to its rectangle if the element clips.
class MeshWidget final : public Widget {
public:
    [[nodiscard]] const Engine::Mesh& Mesh() const { return _mesh; }
    void SetMesh(Engine::Mesh mesh) { _mesh = std::move(mesh); }

    void Draw(Engine::Painter& painter) override;

private:
    Engine::Mesh _mesh;
};

} // namespace Orvak::Ui
