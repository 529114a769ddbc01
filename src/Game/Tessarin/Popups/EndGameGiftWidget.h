#pragma once

#include "Game/Theme/Effects.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Tessarin {

/// A gift of coins for watching an ad. It is hidden unless an ad is ready when it is made.
class EndGameGiftWidget final : public Engine::Component {
public:
    void OnClick();
    /// Opens the gift; the coins have been added already.
    void OnRewardGranted(int coins);

private:
    void OnCreated() override;
    void Update() override;

    Theme::ButtonRef _button;
    Ui::ObjectRef _giftIcon;
    Ui::ObjectRef _playIcon;
    Ui::ObjectRef _openedGiftContainer;
    Ui::LabelRef _openedGiftText;
    Effects::Ref _coinsParticles;
};

} // namespace Orvak::Tessarin
