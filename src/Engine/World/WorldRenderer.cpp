/*
 * Draws the running renderers that overlap the main camera's view and reports when one enters or
 * leaves it. Cameras and renderers register through Add, and the first renderer connects both
 * steps to the application's events. The lists hold handles that can turn null, which the
 * visibility step removes and the drawing step skips.
 */
#include "Engine/World/WorldRenderer.h"

#include "Base/Runtime.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Object.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Renderer.h"

namespace Orvak::Engine {
namespace {

// Climbs from the object itself through its parents until one has an Element. Running out of
// parents leaves null, which means no canvas.
bool IsUnderCanvas(const Object* object) {
    while (object && !object->Element()) object = object->Parent();
    return object != nullptr;
}

bool IsSeen(const Renderer& renderer, const Rect& view) {
    return renderer.IsRunning() && view.Overlaps(renderer.Bounds());
}

} // namespace

WorldRenderer& WorldRenderer::Current() {
    return Runtime::Current().Singleton<WorldRenderer>();
}

void WorldRenderer::Add(Camera& camera) {
    // Adding a known camera again moves it to the end, where MainCamera looks first.
    std::erase_if(_cameras, [&](const Handle<Camera>& known) { return !known || known == &camera; });
    _cameras.emplace_back(&camera);
}

void WorldRenderer::Add(Renderer& renderer) {
    if (!_draw.IsConnected()) JoinFrame();
    _renderers.emplace_back(&renderer);
}

// Searches from the newest camera back, so an older one takes over while the newer ones are not
// running.
Camera* WorldRenderer::MainCamera() const {
    for (const Handle<Camera>& camera : _cameras | std::views::reverse) {
        if (camera && camera->IsRunning()) return camera.Get();
    }
    return nullptr;
}

void WorldRenderer::JoinFrame() {
    Application& application = Application::Current();
    _afterUpdate = application.AfterUpdate.Connect([this] { ReportVisibility(); });
    _draw = application.DrawWorld.Connect([this](Painter& painter) { Draw(painter); });
}

void WorldRenderer::ReportVisibility() {
    std::erase_if(_renderers, [](const Handle<Renderer>& renderer) { return !renderer; });
    const Camera* camera = MainCamera();
    const Rect view = camera ? camera->View() : Rect{};
    // A handler may add renderers, which are then looked at in the next frame.
    for (std::size_t i = 0, count = _renderers.size(); i < count; ++i) {
        Renderer& renderer = *_renderers[i];
        // Without a handler _wasOnScreen keeps its old value, and a handler connected later is
        // called once the view differs from that.
        if (renderer.OnScreenChanged.IsEmpty()) continue;
        const bool isSeen = IsSeen(renderer, view);
        // The new state is stored before the handler runs, so it already holds if the handler
        // throws.
        if (std::exchange(renderer._wasOnScreen, isSeen) != isSeen) Guarded([&] { renderer.OnScreenChanged(isSeen); });
    }
}

void WorldRenderer::Draw(Painter& painter) const {
    const Camera* camera = MainCamera();
    if (!camera) return;

    const Rect view = camera->View();
    std::vector<Renderer*> seen;
    for (const Handle<Renderer>& renderer : _renderers) {
        if (renderer && IsSeen(*renderer, view) && !IsUnderCanvas(&renderer->Owner())) seen.push_back(renderer.Get());
    }
    // Stable, so equal orders keep the order of adding: A, B and C with orders 1, 0 and 1 are
    // drawn as B, A, C.
    std::ranges::stable_sort(seen, {}, &Renderer::SortingOrder);

    const Affine worldToScreen = camera->WorldToScreen();
    painter.SetOpacity(1);
    for (Renderer* renderer : seen) {
        painter.SetTransform(worldToScreen * renderer->Owner().LocalToWorld());
        renderer->Draw(painter);
    }
}

} // namespace Orvak::Engine
