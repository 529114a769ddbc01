/*
 * Runs a wizard's life from one animation. Opening plays it forward and hands the pages to the
 * queue; the queue's close trigger plays it backward, and its return to Dismissed empties the
 * queue. The queue's cancel trigger is only passed on to the owner, who may then call CloseWizard.
 */
#include "Pelto/UI/Wizards/WizardController.h"

#include "Pelto/UI/Wizards/WizardBackgrounds.h"

namespace Orvak::Pelto::UI {

WizardController::WizardController() : _contentsFader(_wizardAnimation, Easing::IntervalOf(0.75f, 1), Easing::Linear) {
    _wizardQueue.CloseWizardTrigger().Subscribe([this] { CloseWizard(); }).AddTo(_subscriptionGroup);
    _wizardQueue.CancelWizardTrigger().Subscribe([this] { RequestCloseWizard(); }).AddTo(_subscriptionGroup);
    _wizardAnimation.Status()
        .Subscribe([this](AnimationStatus status) { StatusChanged(status); })
        .AddTo(_subscriptionGroup);
}

void WizardController::BeginPreload() {
    _wizardQueue.SetupSpinnerBackground(WizardSpinnerBackgroundController(_wizardAnimation));
}

void WizardController::OpenWizard(const std::vector<WizardPagePointer>& pages) {
    if (_wizardAnimation.CurrentStatus() != AnimationStatus::Dismissed) return;
    // After a preload the spinner's ground is already there and serves as the background.
    if (!_wizardQueue.HasBackground()) _wizardQueue.SetupBackground(WizardBackgroundController(_wizardAnimation));
    // First, so that a wizard without pages closes again.
    WizardAboutToShow();
    _wizardQueue.SetupWizardPages(pages);
}

void WizardController::WizardHasClosed() {
    // Emitted before Cleanup, so listeners can still read the current page from the queue.
    _wizardHasClosedTrigger.Emit();
    _wizardHasShown = false;
    _wizardQueue.Cleanup();
}

// A Dismissed status with nothing shown before it is no closing and leaves the queue alone.
void WizardController::StatusChanged(AnimationStatus status) {
    if (status != AnimationStatus::Dismissed) {
        WizardHasShown();
    } else if (_wizardHasShown) {
        WizardHasClosed();
    }
}

} // namespace Orvak::Pelto::UI
