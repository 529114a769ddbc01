/*
 * Flies a booster across the screen and trades it for a rewarded ad. FireflyControl rolls for the
 * visit, picks the load and the side, and remembers which booster was tapped, because the firefly
 * is gone by the time the ad pays. The firefly moves, bobs, fades and glows through separate
 * tweens, and the one that crosses the screen destroys it at the end. Meanwhile the deck's signal
 * dims the load whenever a special bubble is active.
 */
#include "Game/Creatures/Firefly.h"

#include "Base/Random.h"
#include "Base/Runtime.h"
#include "Engine/Animation/Tweens.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Bootstrap/RemoteValues.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Theme/Effects.h"
#include "Game/Theme/Motion.h"
#include "Game/Theme/Puppet.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Velmora {
namespace {

using namespace Engine;
using namespace Tessarin;
using BoosterType = FireflyControl::BoosterType;

/// The flight is laid out for a screen 1080 wide, and the canvas is 360.
constexpr float FlightScale = 1.0f / 3;
// The x is about 233 canvas units from the middle, beyond the 180 of a canvas 360 wide, so the
// flight begins and ends out of sight there.
constexpr Vec2 Entry = Vec2{700, 500} * FlightScale;
constexpr float Rise = 100 * FlightScale;
constexpr float CrossingSeconds = 15;
constexpr float InputLockSeconds = 0.2f;

// ColorBomb has no case of its own and becomes the rainbow bubble by the default.
std::string_view BoosterOf(BoosterType type) {
    switch (type) {
    case BoosterType::SuperAim: return PurchasableBoosterBubbleType::SuperAim;
    case BoosterType::CircleBomb: return PurchasableBoosterBubbleType::CircleBomb;
    case BoosterType::HorizontalBomb: return PurchasableBoosterBubbleType::HorizontalBomb;
    default: return PurchasableBoosterBubbleType::RainbowBubble;
    }
}

void BackAndForth(const Tween& tween, Ease ease) {
    tween.SetEase(ease).SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace

FireflyControl& FireflyControl::Instance() {
    return Runtime::Current().Singleton<FireflyControl>();
}

void FireflyControl::SpawnFirefly(BoosterCategory category, GameScreen& screen, Object& parent) {
    if (!CanSpawnFirefly(category)) return;
    const bool fromRight = Random::Shared().Value() <= 0.5f;
    // A power-up is drawn from three kinds, while the other category has just one booster and
    // needs no draw.
    const auto config = category == BoosterCategory::PowerUp ? GetPowerUpConfig() : GetConfig(BoosterType::SuperAim);
    _firefly = &Ui::Create<Firefly>(parent, screen, config, fromRight);
}

bool FireflyControl::CanSpawnFirefly(BoosterCategory category) {
    // Each category has its own chance: by default 34 in 100 for a power-up and 50 in 100 for
    // super aim.
    return RemoteValues::Roll(category == BoosterCategory::PowerUp ? RemoteValues::FireflyPowerUpSpawnChance
                                                                   : RemoteValues::FireflySuperAimSpawnChance);
}

FireflyControl::FireflyConfig FireflyControl::GetPowerUpConfig() {
    constexpr std::array powerUps{BoosterType::ColorBomb, BoosterType::CircleBomb, BoosterType::HorizontalBomb};
    return GetConfig(Random::Shared().Pick(powerUps));
}

FireflyControl::FireflyConfig FireflyControl::GetConfig(BoosterType type) {
    return {type, type == BoosterType::SuperAim ? BoosterCategory::SuperAim : BoosterCategory::PowerUp};
}

Firefly::Firefly(GameScreen& gameScreen, FireflyControl::FireflyConfig config, bool fromRight)
    : _gameScreen(gameScreen), _boosterBubbleType(BoosterOf(config.Type)), _fromRight(fromRight) {}

void Firefly::OnCreated() {
    const Ui::Node insect = Ui::Box{
        .children =
            {
                Ui::Image{.ref = &_glow, .sprite = Art::Picture("Firefly/Glow")}.Size(130).Anchor(Ui::At::Center),
                Puppet::Layer("Firefly/WingLeft").Then(Motion::Sway(14, 0.16f)),
                Puppet::Layer("Firefly/WingRight").Then(Motion::Sway(-14, 0.16f)),
                Puppet::Layer("Firefly/Body"),
                Effects::Twinkle({70, 70}),
            },
    };
    const Ui::Node load = Ui::Box{
        .children =
            {
                Ui::Image{.ref = &_boosterImage, .sprite = Art::OfBooster(_boosterBubbleType)}.Size(38),
                Theme::Picture("Firefly/Carrier", 54),
                Theme::Picture("Firefly/Play", 26, &_playImage).Anchor(Ui::At::BottomRight, {8, -3}),
            },
    };
    const Ui::Node firefly = Ui::Column{
        .gap = -18,
        .children = {insect.Size(80), load.Size(54).Pivot(Ui::At::Top).Then(Motion::Sway(7, 1.8f))},
    };
    // Both sides share the height; entering from the left only mirrors the x.
    const Vec2 start{_fromRight ? Entry.x : -Entry.x, Entry.y};
    Ui::Build(*this, firefly.Anchor(Ui::At::Center, start).OnTap([this] { OnClick(); }).Named("Firefly"));

    PlayerBubbles& deck = _gameScreen.Field().Deck();
    _specialBubbleActive = deck.OnSpecialBubbleActive.Connect([this](bool active) { SpecialBubbleActive(active); });
    // Gives the load its right look from the start, as a special bubble may already be active. The
    // call needs the images, so it comes after the build.
    SpecialBubbleActive(deck.IsSpecialBubbleActive());
    AnimateFirefly();
}

void Firefly::AnimateFirefly() {
    const Vec2 start = Owner().LocalPosition();
    // The target is the mirrored start, so one tween serves both directions: from 233 to -233, or
    // the other way round. The even pace makes the firefly cross in the full fifteen seconds.
    Tweens::LocalMoveX(Owner(), -start.x, CrossingSeconds).SetEase(Ease::Linear).OnComplete([this] {
        Owner().Destroy();
    });
    // Each leg takes three seconds, up by about 33 units or back down, which makes five legs in
    // one crossing.
    BackAndForth(Tweens::LocalMoveY(Owner(), start.y + Rise, 3), Ease::InOutSine);
    // On a wide screen both ends of the flight are in sight.
    Tweens::Keyframes(*this, {{0, 0}, {0.4f, 1}, {CrossingSeconds - 0.4f, 1}, {CrossingSeconds, 0}},
        [this](float opacity) { Owner().Element()->SetOpacity(opacity); });

    Motion::Spin(8)(_glow->Owner());
    // Light and size swing over the same time but with different eases, so the glow does not look
    // like one plain pulse.
    BackAndForth(Tweens::Fade(*_glow, 0.5f, 1), Ease::OutSine);
    BackAndForth(Tweens::Scale(_glow->Owner(), 0.5f, 1), Ease::InSine);
}

void Firefly::SpecialBubbleActive(bool isSpecialActive) {
    // This changes only the look. The firefly still takes taps, and OnClick asks the deck itself.
    _playImage->SetSprite(Art::Picture(isSpecialActive ? "Firefly/PlayDisabled" : "Firefly/Play"));
    _boosterImage->SetColor(Colors::White.WithAlpha(isSpecialActive ? 0.25f : 1));
}

void Firefly::OnClick() {
    const Playfield& field = _gameScreen.Field();
    // While a shot is on its way its lock must hold, and the bonus, which gives input back after the ad, waits.
    if (!field.Deck().HasBubblesLeftToShoot() || field.Deck().IsPlayingEndGameSequence() || field.IsInputLocked())
        return;
    // Super aim that is already on would gain nothing from a second one, so the player is spared
    // the ad.
    const bool hasItAlready =
        _boosterBubbleType == PurchasableBoosterBubbleType::SuperAim && field.Shooter().IsSuperAimEnabled();
    if (hasItAlready || field.Deck().IsSpecialBubbleActive()) {
        // A refused tap holds the input briefly and leaves the firefly in flight, so it can be
        // tapped again later.
        _gameScreen.HoldInput(InputLockSeconds);
        return;
    }

    // The lock comes before the ad is requested and is taken back here only if no ad is shown.
    // Otherwise it lasts until the bonus releases it.
    _gameScreen.LockInput();
    // Stored before the ad starts, so the booster is known whenever the reward arrives.
    FireflyControl::Instance().fireflyActiveBooster = _boosterBubbleType;
    if (!AdsManager::Instance().ShowRewardedAdOrAlert(RewardedAdPlacement::FireflyBonus)) _gameScreen.UnlockInput();
    // The firefly leaves whether or not an ad was shown, so one visit leads to at most one
    // request. Nothing may touch its members after this.
    Owner().Destroy();
}

} // namespace Orvak::Velmora
