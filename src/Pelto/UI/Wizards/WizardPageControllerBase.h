#pragma once

#include "Pelto/UI/Animation/Faders.h"

namespace Orvak::Pelto::UI {

class WizardQueue;

/// One page of a wizard. It may be shown several times, each time by a new view.
class WizardPageControllerBase : public std::enable_shared_from_this<WizardPageControllerBase> {
public:
    static constexpr float FadeDuration = 0.15f;

    virtual ~WizardPageControllerBase() = default;

    /// Whether the page has a dot in page indicators.
    [[nodiscard]] virtual bool IsPagable() const = 0;
    virtual void PageAboutToShow() {}
    virtual void PageHasShown() {}

    [[nodiscard]] UI::WizardQueue& WizardQueue() const { return _wizardQueue; }
    [[nodiscard]] AnimationController& PageAnimation() { return _pageAnimation; }
    [[nodiscard]] const ContentsFaderController& PageFaderController() const { return _pageFaderController; }
    /// The page's view must go.
    [[nodiscard]] IObservable<VoidObject> OnDestroyTrigger() const { return _onDestroyTrigger; }

    void AnimatePageIn();
    void AnimatePageOut() { _pageAnimation.Reverse(); }
    /// Unless it is immediate, the page fades out first and the queue then moves on.
    void DestroyPage(bool immediate);

    void MoveToNext();
    void NavigateBack();

protected:
    WizardPageControllerBase(UI::WizardQueue& wizardQueue, float animationInitialValue);

private:
    void StatusChanged(AnimationStatus status);

    UI::WizardQueue& _wizardQueue;
    AnimationController _pageAnimation;
    ContentsFaderController _pageFaderController;
    PublishSubject<VoidObject> _onDestroyTrigger;
    bool _canDestroy = false;
    SubscriptionGroup _subscriptionGroup;
};

// Each family of pages has a factory of its own.

class LeaguePageControllerBase : public WizardPageControllerBase {
protected:
    using WizardPageControllerBase::WizardPageControllerBase;
};

/// A page of a micro-task. None of them has a dot in a page indicator.
class RidaPageControllerBase : public WizardPageControllerBase {
public:
    /// Of a question's picture.
    enum class RidaPageState { SpriteLoading, SpriteSuccess, SpriteFailure };

    [[nodiscard]] bool IsPagable() const override { return false; }
    /// Leaves it to the task's owner whether and how the wizard closes.
    void CancelWizard();

protected:
    using WizardPageControllerBase::WizardPageControllerBase;
};

class AvatarPageControllerBase : public WizardPageControllerBase {
protected:
    using WizardPageControllerBase::WizardPageControllerBase;
};

} // namespace Orvak::Pelto::UI
