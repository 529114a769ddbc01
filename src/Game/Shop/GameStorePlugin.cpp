/*
 * Gives the SDK a way to ask whether the shop can open and to open it, which works by pressing the
 * menu screen's shop button in code.
 */
#include "Game/Shop/GameStorePlugin.h"

#include "Base/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Game/Tessarin/Screens/MenuScreen.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Velmora {
namespace {

// Its constructor is the one-time step: the singleton is built on the first request, and later
// requests find it there.
struct Registration {
    Registration() {
        Pelto::PeltoSDK::Instance().GameStoreService().SetGameStorePlugin(std::make_shared<GameStorePlugin>());
    }
};

} // namespace

void GameStorePlugin::Register() {
    Runtime::Current().Singleton<Registration>();
}

bool GameStorePlugin::CanOpenStore() const {
    using SceneId = Tessarin::ScreenTransition::SceneId;
    const std::string& scene = Engine::Scene::Current().Name();
    return scene == SceneId::Home || scene == SceneId::Level;
}

void GameStorePlugin::OpenStore() {
    // Tested again here, so a caller need not have asked first.
    if (!CanOpenStore()) return Log::Error("Failed to open store, wrong scene");
    if (auto* screen = Engine::Scene::Current().Find<Tessarin::MenuScreen>()) screen->OnShopButtonPressed();
}

} // namespace Orvak::Velmora
