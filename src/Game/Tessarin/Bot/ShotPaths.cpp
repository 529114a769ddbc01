/*
 * Sweeps the launcher's aim in half-degree steps, predicts where each angle would land, and joins
 * neighbouring angles that reach the same slot into fans. The playfield is only read, so a search
 * leaves the round as it was.
 */
#include "Game/Tessarin/Bot/ShotPaths.h"

#include "Engine/Scene/Object.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/ShotLanding.h"

#include <cmath>

namespace Orvak::Tessarin {
namespace {

constexpr float AngleStep = 0.5f;

} // namespace

Vec2 DirectionOf(float angle) {
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

std::optional<Slot> PredictLanding(const Playfield& field, float angle) {
    const Board& board = field.Board();
    const auto path =
        Trajectory::Inside(field.View(), board.Layout().TileWidth, field.Launcher().primary, DirectionOf(angle));
    const auto landing = FindLanding(board.Grid(), board.Layout(), board.Owner().Position(), path);
    return landing ? landing->slot : std::nullopt;
}

std::vector<ShotPath> FindShotPaths(const Playfield& field) {
    std::vector<ShotPath> fans;
    std::optional<Slot> previous;
    constexpr float FirstAngle = Shooter::MaxAngle + 1;
    constexpr float EndAngle = 180 - Shooter::MaxAngle - AngleStep;
    // EndAngle itself is not sampled, which keeps the sweep symmetric about 90: a MaxAngle of 10
    // would give 317 steps, from 11 to 169.
    const auto steps = static_cast<int>(std::ceil((EndAngle - FirstAngle) / AngleStep));
    for (int step = 0; step < steps; ++step) {
        const float angle = FirstAngle + static_cast<float>(step) * AngleStep;
        const auto slot = PredictLanding(field, angle);
        // Hits at 40, 40.5 and 41 grow into one fan with angle 40.5 and tolerance 1.5. A miss is
        // stored in `previous` too, so a gap starts a new fan.
        if (slot && slot == previous) {
            fans.back().angle += AngleStep / 2;
            fans.back().tolerance += AngleStep;
        } else if (slot) {
            fans.push_back({*slot, angle, AngleStep});
        }
        previous = slot;
    }

    // Widest first, so the loop below keeps the widest fan of a slot; among equal widths the lower
    // angle stays ahead.
    std::ranges::stable_sort(fans, std::greater(), &ShotPath::tolerance);
    std::vector<ShotPath> paths;
    for (const ShotPath& fan : fans) {
        if (std::ranges::count(paths, fan.slot, &ShotPath::slot) == 0) paths.push_back(fan);
    }
    return paths;
}

} // namespace Orvak::Tessarin
