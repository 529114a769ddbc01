/*
 * Decides once, when a touch begins, whether it may aim, and then lets the shooter track the
 * pointer every frame.
 */
#include "Game/Tessarin/Launcher/InputDetector.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/World/Camera.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Round/RoundHost.h"

namespace Orvak::Tessarin {

void InputDetector::Update() {
    const auto& input = Engine::Input::Current();
    // The decision holds until the next touch begins, so a finger that slides off a button does
    // not start to aim. It comes before TrackInput so that it already applies in the touch's first
    // frame.
    if (input.pointerWentDown) _field.Shooter().SetInputEnabled(!RouteTouch(input.pointer));
    _field.Shooter().TrackInput();
}

bool InputDetector::RouteTouch(Vec2 screenPoint) {
    // The orb, the swap icon, the creatures, the HUD's buttons and all that the SDK shows handle their own taps.
    if (_field.Host().HasOpenPopup() || !Ui::Canvases::Current().HitsAt(screenPoint).empty()) return true;

    const auto* touched = Engine::Physics::OverlapPoint(_field.Camera().ScreenToWorldPoint(screenPoint));
    const ColorBubble* next = _field.Deck().SecondaryBubble();
    if (!touched || !next || &touched->Owner() != &next->Owner()) return false;
    // The touch counts as taken even if the deck refuses to swap just now.
    _field.Deck().SwapBubbles();
    return true;
}

} // namespace Orvak::Tessarin
