#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Velmora {

class HomeScreen;

/// The way into relax mode, which is locked until the player has won a certain level.
class PlayRelaxButton final : public Engine::Component {
public:
    explicit PlayRelaxButton(HomeScreen* homeScreen) : _homeScreen(*homeScreen) {}

    static int GetVelmoraMinLevelToUnlockRelax();
    static bool IsLocked();

    void OnClick();

private:
    void OnCreated() override;

    HomeScreen& _homeScreen;
};

} // namespace Orvak::Velmora
