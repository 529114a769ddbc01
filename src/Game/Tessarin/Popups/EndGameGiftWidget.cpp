/*
 * Offers a gift for watching an ad and shows the coins once they are granted. OnCreated builds a
 * closed and an opened card and hides the latter, Update animates the icons of the closed one, and
 * a tap asks for the ad. The tap opens nothing itself: the cards are swapped by OnRewardGranted.
 */
#include "Game/Tessarin/Popups/EndGameGiftWidget.h"

#include "Engine/Scene/Time.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Tessarin/Popups/AlertPopup.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Tessarin/Widgets/AnimatedButton.h"

namespace Orvak::Tessarin {
namespace {

using Velmora::AdsManager;

constexpr float PlayMinScale = 0.82f;
constexpr float PlayScaleSpeed = 3;
constexpr float GiftMaxRotation = 12;
constexpr float GiftRotationSpeed = 22;
constexpr float GiftMaxScale = 1.18f;
constexpr float GiftDampSpeed = 3.2f;

constexpr float SecondsBeforeOpening = 1;

} // namespace

void EndGameGiftWidget::OnCreated() {
    const Ui::Node offer =
        Theme::RewardCard("Ui/CardGold", Theme::Picture("Icons/Gift", 42).Ref(&_giftIcon), GameText("end_game.gift"))
            .Plus(Theme::Picture("Icons/Video", 28).Anchor(Ui::At::TopRight, {8, 8}).Ref(&_playIcon));
    const Ui::Node opened =
        Theme::RewardCard("Ui/CardGold", Theme::Picture("Icons/GiftOpen", 42), {}, &_openedGiftText);
    Ui::Build(*this,
        Ui::Box{
            .children =
                {
                    Theme::Tappable(
                        offer, [this] { OnClick(); }, &_button)
                        .Named("Gift"),
                    opened.Ref(&_openedGiftContainer).Named("OpenedGift").Hidden(),
                    Effects::Fountain("Icons/Coin", &_coinsParticles),
                },
        }
            .Hidden(!AdsManager::Instance().IsRewardedAdReady()));
}

void EndGameGiftWidget::Update() {
    const auto wave = [](float speed) { return static_cast<float>(std::sin(Engine::Time::SinceStart() * speed)); };
    // The absolute value turns both halves of the wave into growth, so the scale stays between
    // 0.82 and 1.
    _playIcon->SetScale(Lerp(PlayMinScale, 1.0f, std::abs(wave(PlayScaleSpeed))));
    // The negative half of the slow wave becomes 0, so the gift rests between bursts of shaking.
    // At 0.5 it swings up to 6 and grows to 1.09.
    const float excitement = Clamp01(wave(GiftDampSpeed));
    _giftIcon->SetRotation(GiftMaxRotation * wave(GiftRotationSpeed) * excitement);
    _giftIcon->SetScale(Lerp(1.0f, GiftMaxScale, excitement));
}

void EndGameGiftWidget::OnClick() {
    // Asked again here, since readiness was last read when the widget was made and may have
    // changed.
    if (!AdsManager::Instance().IsRewardedAdReady()) return AlertPopup::Show("Ad not ready!\nPlease try again later");
    AdsManager::Instance().ShowRewardedAd(Velmora::RewardedAdPlacement::EndGameGift);
}

void EndGameGiftWidget::OnRewardGranted(int coins) {
    // Blocks further taps at once, as the button stays visible until the delayed swap below.
    _button->SetInteractable(false);
    _openedGiftText->SetText("+" + std::to_string(coins));
    After(SecondsBeforeOpening, [this] {
        _coinsParticles->Play();
        SoundPlayer::PlaySoundFx("CoinsPopButton");
        _button->Owner().SetActive(false);
        _openedGiftContainer->SetActive(true);
    });
}

} // namespace Orvak::Tessarin
