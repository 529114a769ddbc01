/*
 * Picks one promotion placement, loads its picture and publishes what the banner view shows.
 * Create starts ChooseBanner, which filters the placements and hands one to LoadPlacement; the
 * result arrives later through _currentPlacement, from which the button's values follow. Height,
 * padding and opacity combine that placement with the closing animation, so they are 0 until a
 * picture has loaded and return to 0 after closing.
 */
#include "Pelto/UI/Banner/PromotionBannerController.h"

#include "Base/Random.h"
#include "Pelto/Ads/MediaNetworkControl.h"
#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::UI {

using namespace Animation;

namespace {

/// A picture this small is a placeholder of the media network, not a banner.
constexpr float MinPictureSide = 16;

} // namespace

// Folding takes the second half of the animation. At 0.75 the interval is half done, and the
// quartic curve gives 1 - 0.5^4 = 0.9375.
IReadableData<float> BannerBehaviourController::ScaleProgress() const {
    return _bannerAnimation.Eased(Easing::IntervalOf(0.5f, 1), Easing::Quartic::Out);
}

// Fading takes the first 0.6 and so overlaps the start of the fold. At 0.5 it is already above
// 0.999, so the banner is all but invisible when its height begins to change.
IReadableData<float> BannerBehaviourController::FadeProgress() const {
    return _bannerAnimation.Eased(Easing::IntervalOf(0, 0.6f), Easing::Quartic::Out);
}

PromotionBannerController::PromotionBannerController(PeltoCore& core)
    : _core(core), _bannerButtonColor(PeltoSwatch::BrandBlue) {}

// ChooseBanner can't move into the constructor: LoadPlacement calls shared_from_this, which needs
// a shared_ptr to own the object already.
std::shared_ptr<PromotionBannerController> PromotionBannerController::Create(PeltoCore& core) {
    auto controller = std::make_shared<PromotionBannerController>(core);
    controller->ChooseBanner();
    return controller;
}

// Each early return leaves _currentPlacement empty, and the banner then takes no height.
void PromotionBannerController::ChooseBanner() {
    const BannerPromotionConfig& promotion = _core.GameBootupConfig().BannerPromotion();
    if (!promotion.enablePromotion) return;
    // The end date is in milliseconds, and the division drops the fraction: 5999 becomes 5. A
    // promotion counts as over once the current second equals that value.
    const std::int64_t endTime = promotion.endDateUtc / 1000;
    if (endTime - ToUnixSeconds(TimeUtility::TimeNow()) <= 0) return;

    std::vector<Placement> candidates;
    for (const Placement& placement : promotion.placements) {
        if (!_core.UserPrefs().HasDismissedBannerPromotionId(placement.placementId)) candidates.push_back(placement);
    }
    if (candidates.empty()) return;

    LoadPlacement(Random::Shared().Pick(candidates));
    // Capturing a plain `this` is enough, since the subscription belongs to the controller's own
    // group. A shared pointer here would make the controller keep itself alive.
    _currentPlacement.Subscribe([this](const std::optional<Placement>& placement) { ShowButtonOf(placement); })
        .AddTo(_subscriptionGroup);
}

// The placement is taken by value because the coroutine may still need it after the caller's list
// of candidates is gone. `self` keeps the controller alive across the wait.
Task<> PromotionBannerController::LoadPlacement(Placement placement) {
    const auto self = shared_from_this();
    if (!placement.IsValid()) {
        _currentPlacement.SetValue(std::nullopt);
        co_return;
    }
    const auto asset = co_await _core.MediaNetworkControl().GetMediaAsset(placement.placementId);
    const Engine::Sprite sprite = asset ? asset->Sprite() : Engine::Sprite();
    // Both sides must exceed the minimum, so a picture of 300 by 16 is refused. A missing asset
    // goes through the same test as a default sprite.
    if (sprite.Size().x > MinPictureSide && sprite.Size().y > MinPictureSide) {
        // Size and picture are set before the placement, because the placement is what gives the
        // banner its height. In the other order it would appear for a moment with the old size and
        // no picture.
        _bannerWidth.SetValue(static_cast<float>(placement.bannerWidth));
        _bannerHeight.SetValue(static_cast<float>(placement.bannerHeight));
        _bannerSprite.SetValue(sprite);
        _currentPlacement.SetValue(std::move(placement));
    } else {
        _currentPlacement.SetValue(std::nullopt);
    }
}

// Without a placement each value goes back to its default, so nothing of an earlier button
// remains.
void PromotionBannerController::ShowButtonOf(const std::optional<Placement>& placement) {
    _hasBannerButton.SetValue(placement && placement->hasBannerButton);
    _bannerButtonTitle.SetValue(placement ? placement->bannerButtonTitle : "");
    _bannerButtonColor.SetValue(placement ? placement->bannerButtonColor : PeltoSwatch::BrandBlue);
    _bannerButtonPosition.SetValue(placement ? placement->bannerButtonPosition : Placement::PositionType::MiddleRight);
    _hasBannerButtonIcon.SetValue(placement && placement->hasBannerButtonIcon);
}

// The placement stays current while the banner closes, because BannerHeight and BannerAlpha would
// drop to 0 at once without it. The stored id is what ChooseBanner filters by next time.
void PromotionBannerController::CloseBanner() {
    const std::optional<Placement>& placement = _currentPlacement.Value();
    if (placement && placement->IsValid()) _core.UserPrefs().DismissBannerPromotionId(placement->placementId, true);
    _bannerBehaviourController.AnimateClosed();
}

void PromotionBannerController::OpenBannerUrl() const {
    const std::optional<Placement>& placement = _currentPlacement.Value();
    if (placement && placement->IsValid()) UtilityPlugin::OpenUrl(placement->placementUrl);
}

IReadableData<bool> PromotionBannerController::HasBanner() const {
    return MappedReadableData(
        [](const std::optional<Placement>& placement, float scale) { return placement && scale < 1; },
        _currentPlacement, _bannerBehaviourController.ScaleProgress());
}

// A banner 200 high at a fold progress of 0.9375 is 12.5 high. The placement check keeps the
// height at 0 when there is nothing to show.
IReadableData<float> PromotionBannerController::BannerHeight() const {
    return MappedReadableData(
        [](float height, float scale, const std::optional<Placement>& placement) {
            return placement ? height * (1 - scale) : 0.0f;
        },
        _bannerHeight, _bannerBehaviourController.ScaleProgress(), _currentPlacement);
}

IReadableData<float> PromotionBannerController::TopPaddingHeight() const {
    return MappedReadableData(
        [](float scale, const std::optional<Placement>& placement) {
            return placement ? (1 - scale) * MaxTopPaddingHeight : 0.0f;
        },
        _bannerBehaviourController.ScaleProgress(), _currentPlacement);
}

IReadableData<float> PromotionBannerController::BannerAlpha() const {
    return MappedReadableData(
        [](float fade, const std::optional<Placement>& placement) { return placement ? 1 - fade : 0.0f; },
        _bannerBehaviourController.FadeProgress(), _currentPlacement);
}

} // namespace Orvak::Pelto::UI
