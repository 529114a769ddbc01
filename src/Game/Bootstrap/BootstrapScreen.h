#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Velmora {

/// The game's first scene. It hands the SDK the game's events plug-in, and then control.
class BootstrapScreen final : public Engine::Component {
public:
    static constexpr const char* SceneName = "Bootstrap";
    static constexpr const char* NextSceneName = "Packages/riz.iridodivad.pelto/Runtime/Scenes/OrvakLoadingScene.scene";

    static void BuildScene();

private:
    void Start() override;
};

} // namespace Orvak::Velmora
