#pragma once

#include "Base/Task.h"
#include "Engine/Graphics/Sprite.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/UI/Animation/AnimationController.h"

namespace Orvak::Pelto {
class MediaNetworkControl;
class PeltoCore;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI {

/// Fades a banner out, and then folds it away.
class BannerBehaviourController final {
public:
    void AnimateClosed() { _bannerAnimation.Forward(); }
    void Update(float deltaTime) { _bannerAnimation.Update(deltaTime); }

    [[nodiscard]] const AnimationController& BannerAnimation() const { return _bannerAnimation; }
    [[nodiscard]] IReadableData<float> ScaleProgress() const;
    [[nodiscard]] IReadableData<float> FadeProgress() const;

private:
    AnimationController _bannerAnimation{0, 0.5f, 0.5f};
};

/// The picture at the top of the home panel: one of the promotion's placements that the player has not closed, chosen
/// anew for each home panel. Without one it takes no room.
class PromotionBannerController final : public std::enable_shared_from_this<PromotionBannerController> {
public:
    using Placement = BannerPromotionConfig::Placement;

    static constexpr float MaxTopPaddingHeight = 16;
    static constexpr float MaxBottomPaddingHeight = 16;

    /// Make it with `Create`, which starts loading the picture.
    explicit PromotionBannerController(PeltoCore& core);
    static std::shared_ptr<PromotionBannerController> Create(PeltoCore& core);

    /// Remembers on this device that the placement was closed, and folds the banner away.
    void CloseBanner();
    void OpenBannerUrl() const;

    [[nodiscard]] BannerBehaviourController& Behaviour() { return _bannerBehaviourController; }
    [[nodiscard]] IReadableData<std::optional<Placement>> CurrentPlacement() const { return _currentPlacement; }

    /// Until it has folded away after closing.
    [[nodiscard]] IReadableData<bool> HasBanner() const;
    [[nodiscard]] IReadableData<float> BannerWidth() const { return _bannerWidth; }
    [[nodiscard]] IReadableData<float> BannerHeight() const;
    [[nodiscard]] IReadableData<float> TopPaddingHeight() const;
    [[nodiscard]] IReadableData<float> BottomPaddingHeight() const { return TopPaddingHeight(); }
    [[nodiscard]] IReadableData<float> BannerAlpha() const;
    [[nodiscard]] IReadableData<Engine::Sprite> BannerSprite() const { return _bannerSprite; }

    [[nodiscard]] IReadableData<bool> HasBannerButton() const { return _hasBannerButton; }
    [[nodiscard]] IReadableData<std::string> BannerButtonTitle() const { return _bannerButtonTitle; }
    [[nodiscard]] IReadableData<Color> BannerButtonColor() const { return _bannerButtonColor; }
    [[nodiscard]] IReadableData<Placement::PositionType> BannerButtonPosition() const { return _bannerButtonPosition; }
    [[nodiscard]] IReadableData<bool> HasBannerButtonIcon() const { return _hasBannerButtonIcon; }

private:
    void ChooseBanner();
    Task<> LoadPlacement(Placement placement);
    void ShowButtonOf(const std::optional<Placement>& placement);

    BannerBehaviourController _bannerBehaviourController;
    PeltoCore& _core;
    Variable<float> _bannerWidth{0};
    Variable<float> _bannerHeight{0};
    Variable<Engine::Sprite> _bannerSprite;
    Variable<std::optional<Placement>> _currentPlacement;
    Variable<bool> _hasBannerButton{false};
    Variable<std::string> _bannerButtonTitle;
    Variable<Color> _bannerButtonColor;
    Variable<Placement::PositionType> _bannerButtonPosition{Placement::PositionType::MiddleRight};
    Variable<bool> _hasBannerButtonIcon{false};
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI
