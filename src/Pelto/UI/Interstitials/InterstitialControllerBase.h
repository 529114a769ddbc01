#pragma once

#include "Base/Event.h"
#include "Pelto/UI/Animation/AnimationController.h"

namespace Orvak::Pelto::UI {
class InterstitialService;
}

namespace Orvak::Pelto::UI::Interstitials {

/// A full-screen announcement. One animation fades all its layers in, one after the other, and runs back to close it.
class InterstitialControllerBase : public std::enable_shared_from_this<InterstitialControllerBase> {
public:
    virtual ~InterstitialControllerBase() = default;

    /// Raised once, when the interstitial has ended.
    Event<> OnDestroyInterstitial;

    [[nodiscard]] AnimationController& InterstitialAnimation() { return _animation; }
    [[nodiscard]] IReadableData<float> BackgroundFade() const { return Fade(0, _backgroundFadeEnd); }
    [[nodiscard]] IReadableData<bool> IsClosing() const { return _canDestroy; }

    void AnimateInterstitialIn() { _animation.Forward(); }
    void AnimateInterstitialOut() { _animation.Reverse(); }

    /// What a close control does. The back key skips `AboutToClose`.
    void CloseInterstitial();
    void RequestCloseInterstitial();
    /// An immediate end skips `HasClosed`. Does nothing once the interstitial has ended.
    void DestroyInterstitial(bool immediate);

protected:
    struct BaseBehaviourStats {
        float ForwardDuration;
        float ReverseDuration;
        float BackgroundFadeEnd; ///< The progress at which the background is opaque.
    };

    /// For those that build up a picture before their text, and for plain dialogs.
    static constexpr BaseBehaviourStats CelebrationStats{0.7f, 0.3f, 0.5f};
    static constexpr BaseBehaviourStats DialogStats{0.4f, 0.2f, 1};

    InterstitialControllerBase(InterstitialService& service, const BaseBehaviourStats& stats);

    /// The opacity of a layer that appears during that part of the animation.
    [[nodiscard]] IReadableData<float> Fade(float begin, float end) const;

    virtual void AboutToClose() {}
    virtual void HasClosed() {}

private:
    void End(bool wasAnimated);

    InterstitialService& _interstitialService;
    AnimationController _animation;
    float _backgroundFadeEnd;
    Variable<bool> _canDestroy{false};
    bool _hasEnded = false;
    SubscriptionGroup _subscriptionGroup;
};

/// An interstitial whose picture comes first, then its text and buttons, and last its close control.
class CelebrationControllerBase : public InterstitialControllerBase {
public:
    [[nodiscard]] IReadableData<float> PictureFade() const { return Fade(0.1f, 0.7f); }
    [[nodiscard]] IReadableData<float> InformationFade() const { return Fade(0.7f, 1); }
    [[nodiscard]] IReadableData<float> HeaderFade() const { return Fade(0.9f, 1); }

protected:
    explicit CelebrationControllerBase(InterstitialService& service)
        : InterstitialControllerBase(service, CelebrationStats) {}
};

/// An interstitial that appears in one piece.
class DialogControllerBase : public InterstitialControllerBase {
public:
    [[nodiscard]] IReadableData<float> ContentsFade() const { return Fade(0.2f, 1); }

protected:
    explicit DialogControllerBase(InterstitialService& service) : InterstitialControllerBase(service, DialogStats) {}
};

} // namespace Orvak::Pelto::UI::Interstitials
