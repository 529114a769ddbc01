#pragma once

#include "Game/Creatures/Firefly.h"

namespace Orvak::Tessarin {

/// Gives the crab and the fireflies their chances to appear, in the levels where they may.
class CreatureCalls final : public Engine::Component {
public:
    explicit CreatureCalls(GameScreen& screen) : _screen(screen) {}

    /// Calls off the last round's fireflies, and calls the super-aim one a few seconds from now.
    void BeginRound();
    void SpawnCrab();
    void CallPowerUpFirefly();

private:
    using Category = Velmora::FireflyControl::BoosterCategory;

    Task<> SuperAimFireflyWait();
    /// Waits until no other is on the screen.
    Task<> SpawnFirefly(Category category);

    GameScreen& _screen;
};

} // namespace Orvak::Tessarin
