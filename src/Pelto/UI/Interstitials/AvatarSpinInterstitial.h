#pragma once

#include "Pelto/UI/Interstitials/InterstitialBehaviour.h"

namespace Orvak::Pelto::UI::Interstitials {

/// Reminds the player of a free spin at the slot machine.
class InterstitialAvatarSpinController final : public CelebrationControllerBase {
public:
    explicit InterstitialAvatarSpinController(InterstitialService& service) : CelebrationControllerBase(service) {}

    void SpinButtonTapped();
};

class InterstitialAvatarSpinPopup final : public ControllerView<InterstitialAvatarSpinController, CelebrationView> {
public:
    void Setup(std::shared_ptr<InterstitialAvatarSpinController> controller);

private:
    void Build() override;
};

} // namespace Orvak::Pelto::UI::Interstitials
