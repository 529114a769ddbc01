/*
 * Registers each renderer with the world renderer on creation and tests its world bounds against
 * the main camera's view.
 */
#include "Engine/World/Renderer.h"

#include "Engine/Scene/Object.h"
#include "Engine/World/Camera.h"
#include "Engine/World/WorldRenderer.h"

namespace Orvak::Engine {

Rect Renderer::Bounds() const {
    return Owner().LocalToWorld().Bounds(LocalBounds());
}

bool Renderer::IsOnScreen() const {
    const Camera* camera = Camera::Main();
    // Without a main camera nothing counts as on screen.
    return IsRunning() && camera && camera->View().Overlaps(Bounds());
}

void Renderer::OnCreated() {
    WorldRenderer::Current().Add(*this);
}

} // namespace Orvak::Engine
