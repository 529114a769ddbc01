/*
 * Shows the daily VIP cubes and claims them when the player taps collect. The controller prepares
 * its texts once, in its constructor; the popup builds empty labels and fills them in Setup. The
 * tap goes back to the controller, which claims through the avatar service and then closes the
 * interstitial.
 */
#include "Pelto/UI/Interstitials/VipBonusInterstitial.h"

#include "Base/Text.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {

using enum ParticleSpriteType;

InterstitialVipBonusController::InterstitialVipBonusController(
    InterstitialService& service, PeltoCore& core, Avatar::AvatarService& avatarService, TimeSpan timeRemaining)
    : CelebrationControllerBase(service), _peltoCore(core), _avatarService(avatarService) {
    // One formatted amount serves both texts, so the large figure and the description cannot
    // differ. The remaining time is also fixed here and does not count down while the popup is
    // open.
    const std::string cubes = Text::Thousands(core.GameBootupConfig().DailyVipCubesReward());
    _bonusAmount = "+ " + cubes;
    _bonusDescription = Tr("interstitial.vip_bonus.cubes_description",
        {{"amount", cubes}, {"hoursRemaining", TimeUtility::TimeSpanToString(timeRemaining)}});
}

std::vector<ParticleSpriteMap> InterstitialVipBonusController::SpriteMap() {
    return {
        {Particle0, Engine::Sprite::Load("Images/Vip/img_vip_cube1")},
        {Particle1, Engine::Sprite::Load("Images/Vip/img_vip_cube2")},
        {Particle2, Engine::Sprite::Load("Images/Vip/img_vip_cube3")},
        {Particle3, Engine::Sprite::Load("Images/Vip/img_vip_cube4")},
        {Particle4, Engine::Sprite::Load("Images/Vip/img_vip_cube5")},
        {Particle5, Engine::Sprite::Load("Images/Vip/img_vip_illustration")},
    };
}

void InterstitialVipBonusController::CollectButtonTapped() {
    // The captured self keeps the controller alive while the job holds the lambda, since the back
    // key can close the popup before the claim has finished. Closing comes after the await, so the
    // popup stays up until the claim returns.
    _peltoCore.JobRunner().Run("claim_vip_bonus_cubes", [this, self = shared_from_this()]() -> Task<> {
        co_await _avatarService.ClaimVipBonusCubes();
        CloseInterstitial();
    });
}

void InterstitialVipBonusPopup::Build() {
    const Ui::Node collect = Theme::Button({
        .text = Tr("interstitial.vip_bonus.collect"),
        .kind = Theme::ButtonKind::Premium,
        .onTap = Call(&InterstitialVipBonusController::CollectButtonTapped),
    });
    // The particle names must agree with SpriteMap: Particle5 is the illustration, and the five
    // listed after it are the cubes.
    BuildCelebration({
        .name = "VipBonusInterstitial",
        .glow = Theme::Vip,
        .particles = BurstAround(Particle5, {Particle0, Particle1, Particle3, Particle2, Particle4}),
        .texts =
            {
                Theme::Centered(Tr("interstitial.vip_bonus.title"), Theme::Title),
                Theme::Figure(Theme::Emblem::Cube, &_winningBonus, Theme::Display).AlignSelf(Ui::Align::Center),
                Theme::Centered({}, Theme::Muted.WithSize(16), &_winningDescription),
            },
        .buttons = {collect},
        .hasCloseButton = false,
    });
}

void InterstitialVipBonusPopup::Setup(std::shared_ptr<InterstitialVipBonusController> controller) {
    // When Rebind returns false nothing below runs, and the labels keep their texts.
    if (!Rebind(std::move(controller))) return;
    BindCelebration(Controller());
    Particles().Setup(Controller().ParticleEngineController(), InterstitialVipBonusController::SpriteMap());
    _winningBonus->SetText(Controller().BonusAmount());
    _winningDescription->SetText(Controller().BonusDescription());
}

} // namespace Orvak::Pelto::UI::Interstitials
