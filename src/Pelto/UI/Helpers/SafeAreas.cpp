/*
 * Keeps elements within the usable height of the screen. Both components hand a screen area to
 * `FitVertically` on creation and on every update: one takes the area that the game canvas leaves,
 * the other the device's safe area.
 */
#include "Pelto/UI/Helpers/SafeAreas.h"

#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Pelto/UI/Game/GameCanvas.h"

namespace Orvak::Pelto::UI {
namespace {

void FitVertically(Engine::Object& object, const Rect& screenArea) {
    const auto* canvas = object.FindInParents<Ui::Canvas>();
    if (!canvas) return;
    // The area is in screen pixels and the placement in canvas units. At a scale factor of 3, an
    // area with y 60 and height 1800 gives an inset of 20 and a height of 600.
    const float height = screenArea.height / canvas->ScaleFactor();
    const float inset = screenArea.y / canvas->ScaleFactor();
    Ui::Element& element = Ui::Element::Of(object);
    // Leaves the placement untouched when nothing has changed, as this runs on every update.
    if (element.Placement().height == height && element.Placement().margin.bottom == inset) return;

    Ui::Placement& placement = element.Place();
    placement.anchors = Ui::Anchors{Ui::At::BottomLeft, Ui::At::BottomRight};
    placement.pivot = Ui::At::Bottom;
    placement.margin.bottom = inset;
    placement.height = height;
}

} // namespace

void PeltoPadding::Update() {
    FitVertically(Owner(), GameCanvas::SafeArea());
}

void CanvasSafeArea::OnCreated() {
    if (_safeAreas.empty()) _safeAreas.emplace_back(&Owner());
    Update();
}

void CanvasSafeArea::Update() {
    for (const auto& object : _safeAreas)
        if (object) FitVertically(*object, Engine::Screen::Current().SafeArea());
}

} // namespace Orvak::Pelto::UI
