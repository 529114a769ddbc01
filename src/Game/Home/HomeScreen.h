#pragma once

#include "Game/Tessarin/Screens/MenuScreen.h"

namespace Orvak::Velmora {

/// The game's dashboard. It also brings up what lives across scenes: music, store and ads.
class HomeScreen final : public Tessarin::MenuScreen {
public:
    static void BuildScene();

    void OnPlayButtonPressed();
    void OnSettingsButtonPressed();
    void OpenStartRelaxPopup();
    void OpenRelaxLockedPopup();

private:
    void Build() override;
    void Start() override;
};

} // namespace Orvak::Velmora
