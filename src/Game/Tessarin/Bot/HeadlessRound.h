#pragma once

#include "Engine/Scene/Application.h"
#include "Game/Tessarin/Bot/ShotPlanner.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Round/RoundHost.h"

namespace Orvak::Tessarin {

struct RoundResult {
    bool won = false;
    /// Bubbles shot from the deck; the orb's shots are free.
    int usedBubbles = 0;
    /// With the points for the bubbles left over.
    int score = 0;
};

/// A level on the real playfield, without a screen, the SDK or any drawing, and as fast as the processor allows.
/// It needs a `Runtime`, whose seed decides the round, and brings its own application.
class HeadlessRound final : RoundHost {
public:
    explicit HeadlessRound(LevelInfo level, Engine::Screen screen = {});

    /// Lets the planner play a round to its end, in a run of its own. No other run may exist meanwhile.
    static RoundResult Play(const LevelInfo& level, std::uint64_t seed, const ShotPlanner& planner = ShotPlanner());
    RoundResult PlayToEnd(const ShotPlanner& planner = ShotPlanner());

    [[nodiscard]] Playfield& Field() const { return *_field; }

    /// Fires at an angle in degrees from the right, if the deck allows it.
    void Shoot(float angle);
    void Wait(float seconds);
    /// Runs until the next shot can be planned or the round has ended. Throws if neither ever happens.
    void Settle();

private:
    void InitializeLevel() override;
    void OnGameRestarted() override { _field->ClearLevel(); }
    [[nodiscard]] double EnergyOrbLoading() const override;
    [[nodiscard]] bool HasEnded() const;

    LevelInfo _level;
    Engine::Application _application;
    Playfield* _field = nullptr;
};

} // namespace Orvak::Tessarin
