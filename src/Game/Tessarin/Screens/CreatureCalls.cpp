/*
 * Decides when a creature gets its chance and leaves the spawning to the creature's own control.
 * Crab and fireflies pass the same two gates: the level must have reached a remotely set number,
 * and the save must agree. Fireflies also wait in a routine until the screen is free of others,
 * and `BeginRound` stops such waits.
 */
#include "Game/Tessarin/Screens/CreatureCalls.h"

#include "Base/Random.h"
#include "Game/Bootstrap/RemoteValues.h"
#include "Game/Creatures/Crab.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Hud/GameHud.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"

namespace Orvak::Tessarin {

using namespace Velmora;

void CreatureCalls::BeginRound() {
    StopAllRoutines();
    if (!_screen.Field().Shooter().IsSuperAimEnabled()) StartRoutine(SuperAimFireflyWait());
}

void CreatureCalls::SpawnCrab() {
    const bool isUnlocked = _screen.Field().Info().Number >= RemoteValues::CrabUnlockLevel.Get();
    if (isUnlocked && GameDataControl::Instance().CanSpawnCrab()) {
        CrabControl::Instance().SpawnCrab(_screen, _screen.Hud().Crabs());
    }
}

void CreatureCalls::CallPowerUpFirefly() {
    StartRoutine(SpawnFirefly(Category::PowerUp));
}

Task<> CreatureCalls::SuperAimFireflyWait() {
    constexpr int shortestWait = 4;
    constexpr int longestWait = 19;
    // The upper bound is exclusive, hence the + 1: the wait is 4 to 19 whole seconds.
    co_await RealSeconds(static_cast<float>(Random::Shared().Range(shortestWait, longestWait + 1)));
    StartRoutine(SpawnFirefly(Category::SuperAim));
}

Task<> CreatureCalls::SpawnFirefly(Category category) {
    co_await WaitWhile([] { return FireflyControl::Instance().IsFireflyOnScreen(); });
    // Checked after the wait, because the save's answer may have changed in the meantime.
    const bool isUnlocked = _screen.Field().Info().Number >= RemoteValues::FireflyUnlockLevel.Get();
    if (isUnlocked && GameDataControl::Instance().CanSpawnFirefly()) {
        FireflyControl::Instance().SpawnFirefly(category, _screen, _screen.Hud().Fireflies());
    }
}

} // namespace Orvak::Tessarin
