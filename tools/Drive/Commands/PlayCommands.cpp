/*
 * Enters levels and plays them by touch. Autoplay and Shoot share PlayShots, which waits for a
 * turn, lets `takeTurn` act and compares the round's Moves before and after to tell whether a shot
 * has left; Fire makes the touch itself. CurrentPlayfield looks the field up in the scene anew
 * instead of keeping it from turn to turn, and fails if there is none.
 */
#include "Drive/Command.h"
#include "Drive/Driver.h"
#include "Drive/Reach.h"
#include "Drive/Target.h"
#include "Engine/Scene/Scene.h"
#include "Engine/World/Camera.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Bot/ShotPlanner.h"
#include "Game/Tessarin/Levels/FileUtils.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Drive {
namespace {

using namespace Tessarin;

constexpr double SecondsToWaitForInput = 60;
constexpr double SecondsToChangeScene = 10;

Playfield& CurrentPlayfield() {
    auto* field = Engine::Scene::Current().Find<Playfield>();
    if (!field) throw Failure("No level is being played.");
    return *field;
}

void EnterLevel(Driver& driver, Arguments& arguments) {
    const auto number = static_cast<int>(arguments.Number());
    // The relax level is let through without a look for its file; any other number must have one.
    if (number != Velmora::GameDataControl::RelaxLevelNumber && !FileUtils::FileExists(FileUtils::LevelPath(number))) {
        throw Failure("There is no such level.");
    }
    // A Transition object in the current scene is the sign that a change of screen is under way.
    // The lambda looks each time it is called, so it can serve both waits below.
    const auto isChanging = [] { return !Engine::Scene::Current().FindAll<Transition>().empty(); };
    if (!driver.WaitUntil([&] { return !isChanging(); }, SecondsToChangeScene)) {
        throw Failure("The screen does not stop changing.");
    }
    auto& save = Velmora::GameDataControl::Instance();
    save.SetLastSelectedLevel(number);
    save.SetAvailableColors({});
    // As the start popup's Play button goes, so that the level opens as a player sees it open.
    ScreenTransition::To(ScreenTransition::SceneId::Game).PerformTransition();
    // Being in the game scene is not enough: the wait goes on until the last Transition has gone
    // as well.
    if (!driver.WaitUntil([&] { return Engine::Scene::Current().Name() == GameScreen::SceneName && !isChanging(); },
            SecondsToChangeScene)) {
        throw Failure("The level does not open.");
    }
}

/// Returns false if the round has ended instead.
bool WaitForTurn(Driver& driver) {
    // The end of the round is tested before the planner is asked, and once more after the wait, so
    // a round that is won or lost never counts as a turn.
    const auto hasEnded = [] { return CurrentPlayfield().Logic().GameWon() || CurrentPlayfield().Logic().GameLost(); };
    if (!driver.WaitUntil(
            [&] { return hasEnded() || ShotPlanner::CanPlan(CurrentPlayfield()); }, SecondsToWaitForInput)) {
        throw Failure("The game does not accept a shot.");
    }
    return !hasEnded();
}

void Fire(Driver& driver, float angle) {
    const Playfield& field = CurrentPlayfield();
    const auto aimedAt = [&field](float degrees) {
        // The point lies 2.4 world units from the launcher in the given direction, converted to
        // the screen coordinates that Drag takes. Both points are worked out before the drag
        // begins, so `field` is not used while it runs.
        return field.Camera().WorldToScreenPoint(field.Launcher().primary + DirectionOf(degrees) * 2.4f);
    };
    // The finger comes down where no creature flies, and only then moves to its aim.
    driver.Drag(aimedAt(90), aimedAt(angle), 0.15);
}

/// Counts the shots that really leave, as a touch may be caught by a popup that is still fading.
void PlayShots(Driver& driver, double shots, const std::function<void()>& takeTurn) {
    constexpr int maxIdleTurns = 50;
    // The count is tested first, so nothing waits for another turn after the last shot. An
    // infinite count stays infinite when lowered, which leaves the end of the round to stop the
    // loop.
    for (int idleTurns = 0; shots > 0 && WaitForTurn(driver);) {
        const int moves = CurrentPlayfield().State().Moves;
        takeTurn();
        // A turn that leaves Moves as it was is idle and does not use up a shot. A shot sets the
        // idle count back to 0, so only 50 idle turns in a row are a failure.
        if (CurrentPlayfield().State().Moves != moves) {
            --shots;
            idleTurns = 0;
        } else if (++idleTurns == maxIdleTurns) {
            throw Failure("The touch fires no shot.");
        }
    }
}

void Autoplay(Driver& driver, Arguments& arguments) {
    PlayShots(driver, arguments.NumberOr(HUGE_VAL), [&driver] {
        using enum PlannedShot::Preparation;
        // A plan is made for the field as it stands and may ask for a preparation first. Swap taps
        // "SwapBubbles", and any other preparation taps "EnergyOrb".
        const PlannedShot shot = ShotPlanner().Plan(CurrentPlayfield());
        if (shot.preparation == None) return Fire(driver, shot.angle);
        // The next turn plans again, with the bubble that this one has loaded.
        driver.Tap(Reach(driver, {.path = {shot.preparation == Swap ? "SwapBubbles" : "EnergyOrb"}}));
    });
}

void Shoot(Driver& driver, Arguments& arguments) {
    const auto angle = static_cast<float>(arguments.Number());
    PlayShots(driver, arguments.NumberOr(1), [&driver, angle] { Fire(driver, angle); });
}

constexpr Command Table[] = {
    {"level", "N", "enter a level without the map, as its Play button does, once start-up is over; 0: relax",
        EnterLevel},
    {"autoplay", "[SHOTS]", "play well, by touch, until the round ends", Autoplay},
    {"shoot", "DEGREES [SHOTS]", "fire at that angle from the right, when the game allows it", Shoot},
};

} // namespace

std::span<const Command> PlayCommands() {
    return Table;
}

} // namespace Orvak::Drive
