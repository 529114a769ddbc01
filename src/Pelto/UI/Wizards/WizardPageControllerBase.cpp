/*
 * Controls one page's fade and its part in the queue's flow. A navigation call goes to the queue,
 * which notes the direction and calls DestroyPage; the page fades out, and its Dismissed status
 * then makes the queue step on.
 */
#include "Pelto/UI/Wizards/WizardPageControllerBase.h"

#include "Pelto/UI/Wizards/WizardQueue.h"

namespace Orvak::Pelto::UI {

WizardPageControllerBase::WizardPageControllerBase(UI::WizardQueue& wizardQueue, float animationInitialValue)
    : _wizardQueue(wizardQueue),
      _pageAnimation(animationInitialValue, FadeDuration, FadeDuration),
      _pageFaderController(_pageAnimation, Easing::IntervalOf(0, 1), Easing::Quartic::In) {
    _pageAnimation.Status()
        .Subscribe([this](AnimationStatus status) { StatusChanged(status); })
        .AddTo(_subscriptionGroup);
}

void WizardPageControllerBase::AnimatePageIn() {
    // Left over from an earlier showing, a true flag would let a plain AnimatePageOut move the
    // queue on.
    _canDestroy = false;
    PageAboutToShow();
    _pageAnimation.Forward();
}

void WizardPageControllerBase::DestroyPage(bool immediate) {
    // The queue isn't told, so its index and current page stay as they are.
    if (immediate) return _onDestroyTrigger.Emit();
    AnimatePageOut();
    _canDestroy = true;
}

void WizardPageControllerBase::MoveToNext() {
    _wizardQueue.NavigateToNextPage(*this);
}

void WizardPageControllerBase::NavigateBack() {
    _wizardQueue.NavigateToPreviousPage(*this);
}

void WizardPageControllerBase::StatusChanged(AnimationStatus status) {
    if (status == AnimationStatus::Completed) PageHasShown();
    if (status != AnimationStatus::Dismissed || !_canDestroy) return;
    // The queue goes first, so the next page's view is requested before this one is told to go.
    _wizardQueue.PageHasClosed();
    _onDestroyTrigger.Emit();
}

void RidaPageControllerBase::CancelWizard() {
    WizardQueue().CancelWizard();
}

} // namespace Orvak::Pelto::UI
