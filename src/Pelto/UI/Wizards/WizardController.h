#pragma once

#include "Pelto/UI/Animation/Faders.h"
#include "Pelto/UI/Wizards/WizardQueue.h"

namespace Orvak::Pelto::UI {

/// A full-screen flow of pages over the arcade and the game. Only one is open at a time.
class WizardController final {
public:
    static constexpr float OpenDuration = 0.5f;
    static constexpr float CloseDuration = 0.25f;

    WizardController();

    [[nodiscard]] AnimationController& WizardAnimation() { return _wizardAnimation; }
    [[nodiscard]] const ContentsFaderController& ContentsVisibilityFaderController() const { return _contentsFader; }
    [[nodiscard]] UI::WizardQueue& WizardQueue() { return _wizardQueue; }
    /// The player asked to leave on this page. The wizard's owner decides whether it closes.
    [[nodiscard]] IObservable<WizardPagePointer> CancelWizardTrigger() const { return _cancelWizardTrigger; }
    [[nodiscard]] IObservable<VoidObject> WizardHasClosedTrigger() const { return _wizardHasClosedTrigger; }

    /// Covers the screen with a spinner while the owner fetches what the pages need.
    void BeginPreload();
    void CancelPreload() { _wizardQueue.Cleanup(); }

    /// Does nothing while another wizard is opening, open or closing.
    void OpenWizard(const std::vector<WizardPagePointer>& pages);
    void RequestCloseWizard() { _cancelWizardTrigger.Emit(_wizardQueue.CurrentPageController()); }
    void CloseWizard() { WizardAboutToClose(); }

    void WizardAboutToShow() { _wizardAnimation.Forward(); }
    void WizardHasShown() { _wizardHasShown = true; }
    void WizardAboutToClose() { _wizardAnimation.Reverse(); }
    void WizardHasClosed();

private:
    void StatusChanged(AnimationStatus status);

    AnimationController _wizardAnimation{0, OpenDuration, CloseDuration};
    ContentsFaderController _contentsFader;
    UI::WizardQueue _wizardQueue;
    PublishSubject<WizardPagePointer> _cancelWizardTrigger;
    PublishSubject<VoidObject> _wizardHasClosedTrigger;
    bool _wizardHasShown = false; ///< Also in part: one that closes half way open needs its clean-up too.
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI
