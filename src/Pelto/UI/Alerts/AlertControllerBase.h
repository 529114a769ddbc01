#pragma once

#include "Pelto/UI/Animation/AnimationController.h"

namespace Orvak::Pelto::UI::Alerts {

/// An alert that lies over everything else and cannot be left with the back key.
class AlertControllerBase {
public:
    [[nodiscard]] IObservable<bool> Visible() const;
    [[nodiscard]] IObservable<float> BackgroundAlpha() const;
    [[nodiscard]] IObservable<float> Scale() const;

    /// Also while it animates in or out.
    [[nodiscard]] bool IsAlertOpen() const { return _scaleAnimation.CurrentStatus() != AnimationStatus::Dismissed; }

    void Update(float deltaTime);
    void AnimateIn();
    void AnimateOut();

protected:
    ~AlertControllerBase() = default;

private:
    AnimationController _backgroundAnimation{0, 0.25f, 0.15f};
    AnimationController _scaleAnimation{0, 0.5f, 0.3f};
};

} // namespace Orvak::Pelto::UI::Alerts
