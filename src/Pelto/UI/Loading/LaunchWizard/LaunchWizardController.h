#pragma once

#include "Pelto/UI/Animation/Faders.h"

#include <vector>

namespace Orvak::Pelto::UI {

class LaunchPageControllerBase;
using LaunchPagePointer = std::shared_ptr<LaunchPageControllerBase>;

class ILaunchPageFactory {
public:
    virtual void OpenLaunchPage(const LaunchPagePointer& controller) = 0;
    virtual void ClearPages() = 0;

protected:
    ~ILaunchPageFactory() = default;
};

/// The pages of the welcome flow, which only goes forward. Paging past the last one asks for the flow to close.
class LaunchWizardQueue final {
public:
    /// Null while no view shows the flow.
    void SetLaunchPageFactory(ILaunchPageFactory* factory) { _launchPageFactory = factory; }

    [[nodiscard]] const LaunchPagePointer& CurrentPageController() const { return _currentPageController; }
    [[nodiscard]] IObservable<VoidObject> CloseWizardTrigger() const { return _closeWizardTrigger; }
    [[nodiscard]] int PagableCount() const { return static_cast<int>(_pageControllers.size()); }
    /// The page's place in the flow, or -1.
    [[nodiscard]] int PageIndex(const LaunchPageControllerBase& page) const;

    void SetupWizardPages(const std::vector<LaunchPagePointer>& pages);
    void OpenNextPage(int pageIndex);
    void NavigateToNextPage(LaunchPageControllerBase& page);
    void PageHasClosed() { OpenNextPage(++_currentIndex); }
    void ForceCloseWizard() { _closeWizardTrigger.Emit(); }
    void Cleanup();

private:
    LaunchPagePointer _currentPageController;
    ILaunchPageFactory* _launchPageFactory = nullptr;
    PublishSubject<VoidObject> _closeWizardTrigger;
    std::vector<LaunchPagePointer> _pageControllers;
    int _currentIndex = 0;
};

/// One page of the welcome flow.
class LaunchPageControllerBase : public std::enable_shared_from_this<LaunchPageControllerBase> {
public:
    static constexpr float FadeDuration = 0.15f;

    virtual ~LaunchPageControllerBase() = default;

    virtual void PageAboutToShow() {}
    virtual void PageHasShown() {}

    [[nodiscard]] LaunchWizardQueue& WizardQueue() const { return _wizardQueue; }
    [[nodiscard]] AnimationController& PageAnimation() { return _pageAnimation; }
    [[nodiscard]] const ContentsFaderController& PageFaderController() const { return _pageFaderController; }
    /// The page's view must go.
    [[nodiscard]] IObservable<VoidObject> OnDestroyTrigger() const { return _onDestroyTrigger; }

    void AnimatePageIn();
    void AnimatePageOut() { _pageAnimation.Reverse(); }
    /// Unless it is immediate, the page fades out first and the queue then moves on.
    void DestroyPage(bool immediate);

protected:
    explicit LaunchPageControllerBase(LaunchWizardQueue& wizardQueue);

private:
    void PageChanged(bool canDestroy, AnimationStatus status);

    LaunchWizardQueue& _wizardQueue;
    AnimationController _pageAnimation{0, FadeDuration, FadeDuration};
    ContentsFaderController _pageFaderController;
    PublishSubject<VoidObject> _onDestroyTrigger;
    Variable<bool> _canDestroy{false};
    SubscriptionGroup _subscriptionGroup;
};

/// The welcome flow of the loading scene, with a page of its own for each step.
class LaunchWizardController final {
public:
    static constexpr float OpenDuration = 0.35f;
    static constexpr float CloseDuration = 0.05f;

    LaunchWizardController();

    [[nodiscard]] AnimationController& WizardAnimation() { return _wizardAnimation; }
    [[nodiscard]] const ContentsFaderController& ContentsVisibilityFaderController() const { return _contentsFader; }
    [[nodiscard]] LaunchWizardQueue& WizardQueue() { return _wizardQueue; }
    /// The flow has closed, and the game may begin.
    [[nodiscard]] IObservable<VoidObject> WizardHasClosedTrigger() const { return _wizardHasClosedTrigger; }

    /// Does nothing unless the flow is closed.
    void OpenWizard(const std::vector<LaunchPagePointer>& pages);
    void CloseWizard() { WizardAboutToClose(); }

    void WizardAboutToShow() { _wizardAnimation.Forward(); }
    void WizardAboutToClose() { _wizardAnimation.Reverse(); }
    void WizardHasShown() { _wizardHasShown = true; }
    void WizardHasClosed();

private:
    void StatusChanged(AnimationStatus status);

    AnimationController _wizardAnimation{0, OpenDuration, CloseDuration};
    ContentsFaderController _contentsFader;
    LaunchWizardQueue _wizardQueue;
    PublishSubject<VoidObject> _wizardHasClosedTrigger;
    SubscriptionGroup _subscriptionGroup;
    bool _wizardHasShown = false;
};

} // namespace Orvak::Pelto::UI
