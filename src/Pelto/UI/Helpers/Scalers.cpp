/*
 * Matches canvases and a camera to the screen. The canvas scalers set a factor on each update,
 * from the pixel density or from the safe area, and put it back to 1 when disabled. The camera
 * scaler does the same fitting for the world, by its orthographic size and position.
 */
#include "Pelto/UI/Helpers/Scalers.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/World/Camera.h"
#include "Pelto/UI/Game/GameCanvas.h"

namespace Orvak::Pelto::UI {
namespace {

void ScaleCanvas(Engine::Object& object, float factor) {
    if (auto* canvas = object.Get<Ui::Canvas>(); canvas && canvas->ScaleFactor() != factor)
        canvas->SetScaleFactor(factor);
}

template <class Scaler>
Ui::Canvas& CanvasWith(std::string name, int sortOrder) {
    Ui::Canvas& canvas = Ui::Canvas::Create(std::move(name), sortOrder);
    canvas.Owner().Add<Scaler>();
    return canvas;
}

} // namespace

float LogicalPixelsCanvasScaler::CalculateCanvasScaleFactor() {
    const float dpi = Engine::Screen::Current().dpi;
    // Rounds to whole half steps: 420 dpi gives 5.25, then 5, so a factor of 2.5. A density of 0
    // means unknown and takes the fallback, which gives 1.
    const float halfSteps = std::nearbyint(2 * (dpi == 0 ? FallbackScreenDPI : dpi) / TargetDPI);
    return std::max(0.5f, halfSteps / 2);
}

Ui::Canvas& LogicalPixelsCanvasScaler::CreateCanvas(std::string name, int sortOrder) {
    return CanvasWith<LogicalPixelsCanvasScaler>(std::move(name), sortOrder);
}

void LogicalPixelsCanvasScaler::Update() {
    ScaleCanvas(Owner(), CalculateCanvasScaleFactor());
}

void LogicalPixelsCanvasScaler::OnDisabled() {
    ScaleCanvas(Owner(), 1);
}

Ui::Canvas& DesignCanvasScaler::CreateCanvas(std::string name, int sortOrder) {
    return CanvasWith<DesignCanvasScaler>(std::move(name), sortOrder);
}

void DesignCanvasScaler::Update() {
    const Rect safe = GameCanvas::SafeArea();
    // The smaller ratio lets both sides fit: a safe area of 1080 x 1800 gives min(3, 2.8125) for a
    // 360 x 640 design.
    ScaleCanvas(Owner(), std::min(safe.width / _design.x, safe.height / _design.y));
}

void DesignCanvasScaler::OnDisabled() {
    ScaleCanvas(Owner(), 1);
}

void DesignCameraScaler::Update() {
    const Rect safe = GameCanvas::SafeArea();
    auto* camera = Owner().Get<Engine::Camera>();
    // The camera is tested first, so the area is not remembered until there is a camera to fit.
    if (!camera || std::exchange(_lastSafeArea, safe) == safe) return;

    const Vec2 screen = Engine::Screen::Current().size;
    const float unitsPerPixel = std::max(_design.x / safe.width, _design.y / safe.height);
    // The orthographic size is half the visible height, and it covers the whole screen, not just
    // the safe area.
    camera->SetOrthographicSize(unitsPerPixel * screen.y / 2);
    // Moves the camera opposite to the safe area's offset. If its centre lies 60 pixels below the
    // screen's, the camera rises by 60 pixels' worth of units, and the world's origin appears at
    // the safe centre.
    Owner().SetPosition({0, unitsPerPixel * (screen.y / 2 - safe.Center().y)});
}

} // namespace Orvak::Pelto::UI
