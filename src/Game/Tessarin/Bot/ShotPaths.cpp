#include "Game/Tessarin/Bot/ShotPaths.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Board/TopBound.h"
#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Bubbles/Trajectory.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/Playfield.h"

#include <cmath>

namespace Orvak::Tessarin {
namespace {

using namespace GameplayConstants;

constexpr float AngleStep = 0.5f;

/// What a flying bubble at `position` overlaps most deeply: a bubble's slot, or a slot of row 0 for the top bound.
std::optional<Slot> Touched(const Board& board, Vec2 position) {
    const ScreenLayoutInfo& layout = board.Layout();
    const float belowTopRow = layout.CalculatePosition({}).y - position.y;
    const int nearestRow = static_cast<int>(std::lround(belowTopRow / layout.RowHeight()));
    if (nearestRow > board.Grid().Rows()) return std::nullopt;

    std::optional<Slot> touched;
    float deepest = ShootingBubbleColliderRadius - TopBound::Clearance - belowTopRow;
    if (deepest > 0) touched = LevelUtils::NearestTopSlot(board.Grid(), position, layout);
    for (Slot slot{nearestRow - 1}; slot.Row <= nearestRow + 1; ++slot.Row) {
        for (slot.Column = 0; slot.Column < board.Grid().Columns(); ++slot.Column) {
            if (!board.Grid().GetTile(slot)) continue;
            const float depth = ShootingBubbleColliderRadius + DefaultBubbleColliderRadius -
                                Distance(layout.CalculatePosition(slot), position);
            if (depth <= std::max(deepest, 0.0f)) continue;
            deepest = depth;
            touched = slot;
        }
    }
    return touched;
}

} // namespace

Vec2 DirectionOf(float angle) {
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

std::optional<Slot> PredictLanding(const Playfield& field, float angle) {
    const Board& board = field.Board();
    const Vec2 origin = board.Owner().Position();
    auto path =
        Trajectory::Inside(field.View(), board.Layout().TileWidth, field.Launcher().primary, DirectionOf(angle));
    while (path.direction.y > 0) {
        path.Advance(Bubble::Speed * Engine::Time::FixedDelta);
        if (const auto touched = Touched(board, path.position - origin)) {
            return LevelUtils::FindLandingSlot(board.Grid(), *touched, path.position - origin, board.Layout());
        }
    }
    return std::nullopt;
}

std::vector<ShotPath> FindShotPaths(const Playfield& field) {
    std::vector<ShotPath> fans;
    std::optional<Slot> previous;
    constexpr float FirstAngle = Shooter::MaxAngle + 1;
    constexpr float EndAngle = 180 - Shooter::MaxAngle - AngleStep;
    const auto steps = static_cast<int>(std::ceil((EndAngle - FirstAngle) / AngleStep));
    for (int step = 0; step < steps; ++step) {
        const float angle = FirstAngle + static_cast<float>(step) * AngleStep;
        const auto slot = PredictLanding(field, angle);
        if (slot && slot == previous) {
            fans.back().angle += AngleStep / 2;
            fans.back().tolerance += AngleStep;
        } else if (slot) {
            fans.push_back({*slot, angle, AngleStep});
        }
        previous = slot;
    }

    std::ranges::stable_sort(fans, std::greater(), &ShotPath::tolerance);
    std::vector<ShotPath> paths;
    for (const ShotPath& fan : fans) {
        if (std::ranges::count(paths, fan.slot, &ShotPath::slot) == 0) paths.push_back(fan);
    }
    return paths;
}

} // namespace Orvak::Tessarin
