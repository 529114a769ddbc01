#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Handle.h"

#include <vector>

namespace Orvak::Engine {

class Camera;
class Painter;
class Renderer;

/// Draws what the main camera sees, and tells renderers when they come into view or leave it.
class WorldRenderer final {
public:
    static WorldRenderer& Current();

    void Add(Camera& camera);
    void Add(Renderer& renderer);

    [[nodiscard]] Camera* MainCamera() const;

private:
    void JoinFrame();
    void ReportVisibility();
    void Draw(Painter& painter) const;

    std::vector<Handle<Camera>> _cameras;
    std::vector<Handle<Renderer>> _renderers; ///< Oldest first.
    Connection _afterUpdate;
    Connection _draw;
};

} // namespace Orvak::Engine
