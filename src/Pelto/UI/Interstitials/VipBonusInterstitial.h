/*
 * Declares the controller and the popup of the daily VIP cubes. The controller owns the texts and
 * the particle state, and the popup reads them through its accessors when it is set up. Core and
 * avatar service are held by reference, so they must outlive the controller.
 */
#pragma once

#include "Base/Time.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Interstitials/InterstitialBehaviour.h"

namespace Orvak::Pelto::UI::Interstitials {

/// A member's cubes of the day. It stays until they have been claimed, unless the back key closes it.
class InterstitialVipBonusController final : public CelebrationControllerBase {
public:
    InterstitialVipBonusController(
        InterstitialService& service, PeltoCore& core, Avatar::AvatarService& avatarService, TimeSpan timeRemaining);

    [[nodiscard]] static std::vector<ParticleSpriteMap> SpriteMap();
    [[nodiscard]] UI::ParticleEngineController& ParticleEngineController() { return _particleEngineController; }
    [[nodiscard]] const std::string& BonusAmount() const { return _bonusAmount; }
    [[nodiscard]] const std::string& BonusDescription() const { return _bonusDescription; }

    void CollectButtonTapped();

private:
    // Takes the base class's animation, which exists by now because bases are constructed before
    // members.
    UI::ParticleEngineController _particleEngineController{InterstitialAnimation()};
    PeltoCore& _peltoCore;
    Avatar::AvatarService& _avatarService;
    std::string _bonusAmount;
    std::string _bonusDescription;
};

class InterstitialVipBonusPopup final : public ControllerView<InterstitialVipBonusController, CelebrationView> {
public:
    void Setup(std::shared_ptr<InterstitialVipBonusController> controller);

private:
    void Build() override;

    // Both labels are filled in by Build, so Setup can only write to them afterwards.
    Ui::LabelRef _winningBonus;
    Ui::LabelRef _winningDescription;
};

} // namespace Orvak::Pelto::UI::Interstitials
