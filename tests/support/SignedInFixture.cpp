#include "support/SignedInFixture.h"

#include "Base/Text.h"
#include "Engine/Scene/Scene.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/UI/Loading/LoadingController.h"

namespace Orvak::Testing {
namespace {

constexpr double SettleSeconds = 0.1;

std::string Filled(std::string_view path) {
    const std::string userId =
        Sandbox::World::Current().cloud.Auth().CurrentUser().value_or(Platform::AuthUser()).userId;
    return Text::Replace(Text::Replace(path, "{uid}", userId), "{game}", Pelto::PeltoSDK::Instance().GameId());
}

} // namespace

SignedInFixture::SignedInFixture(Options options, Start start) : SdkFixture(std::move(options)) {
    if (start == Start::Now) StartUp();
}

void SignedInFixture::StartUp() {
    if (!World().cloud.Auth().CurrentUser()) SignIn();
    Core().UserPrefs().SetPrivacyPolicyAsked(true);

    Engine::Scene& scene = Engine::Scene::Current();
    const std::string& firstScene = Core().PeltoConfig().initialGameSceneName;
    scene.Register(firstScene, [] {});
    Sdk().CreateLoadingController()->OnAwake();
    PumpUntil([&] { return scene.Name() == firstScene || !FatalError().empty(); });
    if (scene.Name() != firstScene) throw std::runtime_error("The start-up did not finish: " + FatalError());
    Advance(SettleSeconds);
}

Dynamic SignedInFixture::Stored(std::string_view path) {
    Advance(SettleSeconds);
    return World().state.database.Get(Filled(path));
}

void SignedInFixture::Store(std::string_view path, Dynamic value) {
    World().state.database.Set(Filled(path), value);
    Advance(SettleSeconds);
}

} // namespace Orvak::Testing
