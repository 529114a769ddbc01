#pragma once

#include "Base/Dynamic.h"
#include "Game/Save/GameDataControl.h"
#include "support/ScreenFixture.h"

namespace Orvak::Testing {

/// The whole game on its home screen, with the levels of `fixtures/SmallLevels`.
class HomeFixture : public ScreenFixture {
protected:
    HomeFixture();

    static Velmora::GameDataControl& Save() { return Velmora::GameDataControl::Instance(); }

    void SetGems(int gems);
    /// Takes effect at once, as if it had been fetched at the start.
    void SetRemote(std::string_view key, int value);
    /// Builds a scene anew and lets it start.
    void Load(std::string_view scene);
    /// Keeps the job runner busy for a while.
    static void RunLongJob(double seconds);
};

} // namespace Orvak::Testing
