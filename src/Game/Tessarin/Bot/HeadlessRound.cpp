/*
 * Plays a level on the real playfield by stepping the application itself, with no waiting in real
 * time. The constructor builds the level and starts the game; from then on `PlayToEnd` alternates
 * between asking the planner and firing. `Settle` joins these steps: it runs frames until a shot
 * can be planned or the round is over, and so has to follow whatever may lock input.
 */
#include "Game/Tessarin/Bot/HeadlessRound.h"

#include "Base/Runtime.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "Game/Skills/SkillsControl.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Tessarin {
namespace {

constexpr float FrameTime = Engine::Time::FixedDelta;
constexpr int MaxFramesToSettle = 10'000;

} // namespace

HeadlessRound::HeadlessRound(LevelInfo level, Engine::Screen screen) : _level(std::move(level)), _application(screen) {
    _field = &Engine::Object::Create("Playfield").Add<Playfield>(static_cast<RoundHost&>(*this));
    InitializeLevel();
    _field->Logic().StartGame();
    Settle();
}

RoundResult HeadlessRound::Play(const LevelInfo& level, std::uint64_t seed, const ShotPlanner& planner) {
    // Declared first so that it outlives the round, which is destroyed at the end of the return
    // expression. The fixed start time leaves the seed as what varies between runs of a level.
    const Runtime run({.seed = seed, .startTime = DateTime()});
    return HeadlessRound(level).PlayToEnd(planner);
}

RoundResult HeadlessRound::PlayToEnd(const ShotPlanner& planner) {
    PlayerBubbles& deck = _field->Deck();
    while (!HasEnded()) {
        const PlannedShot shot = planner.Plan(*_field);
        if (shot.preparation == PlannedShot::Preparation::Swap) deck.SwapBubbles();
        if (shot.preparation == PlannedShot::Preparation::ReleaseOrb) deck.CreateEnergyBubble();
        // The swap or the new orb may need frames to finish before the deck can fire.
        Settle();
        Shoot(shot.angle);
        Settle();
    }

    // The bonus pops take many seconds to show, and their worth is known.
    const GameState& state = _field->State();
    const bool won = _field->Logic().GameWon();
    // If 5 bubbles are left when the sequence is cut short and each is worth 100, 500 points are
    // added. Once the sequence is no longer playing, nothing is added.
    const int bonusPops = won && deck.IsPlayingEndGameSequence() ? deck.NumBubblesLeft() : 0;
    return {won, state.UsedBubbles, state.Score + bonusPops * GameConfiguration::Main().RemainingBubbleScore};
}

void HeadlessRound::Shoot(float angle) {
    _field->Deck().ShootBubble(DirectionOf(angle), _field->Launcher().primary);
}

void HeadlessRound::Wait(float seconds) {
    // Rounds to whole frames, so less than half a frame steps none.
    for (auto frames = std::lround(seconds / FrameTime); frames > 0; --frames) _application.Step(FrameTime);
}

void HeadlessRound::Settle() {
    for (int frame = 0; !ShotPlanner::CanPlan(*_field) && !HasEnded(); ++frame) {
        // Reached after 10,000 steps without success. A round that is ready at once takes no step.
        if (frame == MaxFramesToSettle) throw std::runtime_error("The round is stuck: input never came back.");
        _application.Step(FrameTime);
    }
}

void HeadlessRound::InitializeLevel() {
    std::vector<ColorBubbleType> colors;
    _field->BuildLevel(_level, colors);
}

double HeadlessRound::EnergyOrbLoading() const {
    return Velmora::SkillsControl::Instance().GetConfig(Velmora::SkillType::EnergyOrbLoading)->ValueForTier(0);
}

bool HeadlessRound::HasEnded() const {
    const GameLogic& logic = _field->Logic();
    // A decided round still counts as running while its last shot resolves, so the score is not
    // read too early.
    return (logic.GameWon() || logic.GameLost()) && !logic.IsResolving();
}

} // namespace Orvak::Tessarin
