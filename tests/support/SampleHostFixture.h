/*
 * Takes the signed-in game on to the sample host's home screen and gives tests short ways to the
 * sandbox, the interstitials and the arcade's stack.
 */
#pragma once

#include "Drive/Target.h"
#include "Pelto/UI/Arcade/ArcadeController.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Interstitials/InterstitialService.h"
#include "Pelto/UI/OverlayController.h"
#include "Sandbox/World.h"
#include "support/SampleHost/SampleHost.h"
#include "support/ScreenFixture.h"

namespace Orvak::Testing {

/// The sample host's home screen, with the start-up's interstitial out of the way.
class SampleHostFixture : public ScreenFixture {
protected:
    SampleHostFixture() : ScreenFixture({.host = SampleHost()}) {
        // The base class has already played the sign-in script, and the tutorial continues from
        // there. The wait comes before the clearing, so that an interstitial which appears
        // meanwhile is removed too.
        Driver().RunFile(Files::ProgramFolder() / "journeys" / "steps" / "tutorial.drive");
        Play("wait 1.5");
        Interstitials().ClearCurrentInterstitial();
    }

    static Sandbox::World& World() { return Sandbox::World::Current(); }
    static Pelto::UI::InterstitialService& Interstitials() { return Sdk().Services().InterstitialService(); }
    static Pelto::UI::Arcade::ArcadeFactoryStack& Stack() {
        return Sdk().ResolveOverlayController().ArcadeController().Stack();
    }
};

} // namespace Orvak::Testing
