/*
 * Simulates a shot's flight in advance to learn where it will stop. FindLanding moves its own copy
 * of the path one fixed step at a time and asks Touched what the bubble overlaps there; the first
 * overlap ends the search and is turned into a landing slot. Positions are taken relative to the
 * grid's origin, not the world's.
 */
#include "Game/Tessarin/Shot/ShotLanding.h"

#include "Engine/Scene/Time.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Board/TopBound.h"
#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Core/GameplayConstants.h"

#include <cmath>

namespace Orvak::Tessarin {
namespace {

using namespace GameplayConstants;

struct Touch {
    Slot slot;
    bool isTop = false;
};

/// What a flying bubble at `position` overlaps most deeply: a bubble's slot, or a slot of row 0 for the top bound.
std::optional<Touch> Touched(const Level& grid, const ScreenLayoutInfo& layout, Vec2 position) {
    // Grows downwards from the centre of row 0, so 2.6 row heights below it rounds to row 3.
    const float belowTopRow = layout.CalculatePosition({}).y - position.y;
    const int nearestRow = static_cast<int>(std::lround(belowTopRow / layout.RowHeight()));
    if (nearestRow > grid.Rows()) return std::nullopt;

    std::optional<Touch> touched;
    float deepest = ShootingBubbleColliderRadius - TopBound::Clearance - belowTopRow;
    if (deepest > 0) touched = Touch{LevelUtils::NearestTopSlot(grid, position, layout), true};
    // A bubble nearest to row 3 is tested against rows 2 to 4. At the edges this asks for rows
    // outside the grid, such as -1, which GetTile has to answer with null.
    for (Slot slot{nearestRow - 1}; slot.Row <= nearestRow + 1; ++slot.Row) {
        for (slot.Column = 0; slot.Column < grid.Columns(); ++slot.Column) {
            if (!grid.GetTile(slot)) continue;
            const float depth = ShootingBubbleColliderRadius + DefaultBubbleColliderRadius -
                                Distance(layout.CalculatePosition(slot), position);
            if (depth <= std::max(deepest, 0.0f)) continue;
            deepest = depth;
            touched = Touch{slot};
        }
    }
    return touched;
}

} // namespace

std::optional<ShotLanding> FindLanding(
    const Level& grid, const ScreenLayoutInfo& layout, Vec2 origin, Trajectory path) {
    // Steps count from 1 because the path moves before it is tested.
    for (int steps = 1; path.direction.y > 0; ++steps) {
        path.Advance(Bubble::Speed * Engine::Time::FixedDelta);
        const Vec2 position = path.position - origin;
        if (const auto touched = Touched(grid, layout, position)) {
            ShotLanding landing{
                .steps = steps, .slot = LevelUtils::FindLandingSlot(grid, touched->slot, position, layout)};
            if (!touched->isTop) landing.touched = *grid.GetTile(touched->slot);
            return landing;
        }
    }
    return std::nullopt;
}

} // namespace Orvak::Tessarin
