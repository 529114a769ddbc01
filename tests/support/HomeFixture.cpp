/*
 * Starts the game on the small levels with the tutorial marked as seen, and changes its data by
 * playing short script lines. The overlay and the save are set before the first scene loads.
 */
#include "support/HomeFixture.h"

#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Pelto/Core/JobRunner.h"

#include <fmt/format.h>

namespace Orvak::Testing {

HomeFixture::HomeFixture() {
    Engine::Resources::AddOverlay(Files::ProgramFolder() / "fixtures" / "SmallLevels");
    Save().SetGameTutorialSeen(true);
    Load("HomeScreen");
}

void HomeFixture::SetGems(int gems) {
    // Doubled braces come out of the formatting as single ones, so 50 gems give a path with {uid}
    // and {game} still in it, followed by 50.
    Play(fmt::format("db set users/{{uid}}/games/{{game}}/account/bank/hardCurrency {}\n wait 0.1", gems));
}

void HomeFixture::SetRemote(std::string_view key, int value) {
    Play(fmt::format(R"(db set device:remoteConfig/active/{} "{}")", key, value));
}

void HomeFixture::Load(std::string_view scene) {
    Engine::Scene::Current().Load(scene);
    Play("wait 0.1");
}

void HomeFixture::RunLongJob(double seconds) {
    Sdk().JobRunner().Run("long_job", [seconds] { return Delay(Seconds(seconds)); });
}

} // namespace Orvak::Testing
