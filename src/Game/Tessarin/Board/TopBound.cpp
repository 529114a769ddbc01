#include "Game/Tessarin/Board/TopBound.h"

#include "Engine/Physics/Collider.h"
#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Tessarin {

using namespace Engine;

void TopBound::OnCreated() {
    auto& area = Owner().Add<BoxCollider>();
    area.SetLayer("Wall");
    area.Entered.Add([this](const Collider& other) {
        Bubble* bubble = other.Owner().Get<Bubble>();
        if (bubble && bubble->Shooting()) _field.Logic().HandleTopRowMatches(*bubble);
    });
}

void TopBound::PlaceOver(float topRowHeight, float boardWidth) {
    // Deep enough that no shot passes through it, even while the board scrolls down by many rows.
    constexpr float depth = 100;
    Owner().Get<BoxCollider>()->SetSize({2 * boardWidth, depth});
    Owner().SetLocalPosition({0, topRowHeight + Clearance + depth / 2});
}

} // namespace Orvak::Tessarin
