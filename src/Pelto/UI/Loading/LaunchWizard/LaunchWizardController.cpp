/*
 * Runs the welcome flow on two levels of animation, one for the whole wizard and one for each
 * page. Leaving a page starts its fade-out; when that has ended, the page tells the queue, which
 * opens the next page or, past the last one, emits its close trigger. LaunchWizardController
 * answers the trigger by reversing its own animation, and clears the queue after reporting the
 * close.
 */
#include "Pelto/UI/Loading/LaunchWizard/LaunchWizardController.h"

#include <algorithm>

namespace Orvak::Pelto::UI {

// Compares addresses, so a page is found only if it is the very object in the list: of pages A, B
// and C, B gives 1.
int LaunchWizardQueue::PageIndex(const LaunchPageControllerBase& page) const {
    const auto found = std::ranges::find(_pageControllers, &page, &LaunchPagePointer::get);
    return found == _pageControllers.end() ? -1 : static_cast<int>(found - _pageControllers.begin());
}

// Adds to the list and then starts at index 0, so the new pages open first only if Cleanup has
// emptied it.
void LaunchWizardQueue::SetupWizardPages(const std::vector<LaunchPagePointer>& pages) {
    _pageControllers.insert(_pageControllers.end(), pages.begin(), pages.end());
    _currentIndex = 0;
    OpenNextPage(0);
}

void LaunchWizardQueue::OpenNextPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= std::ssize(_pageControllers)) return ForceCloseWizard();
    // The local copy keeps the page alive to the end of this call, even if the current page
    // changes meanwhile. The view is opened before the animation, so that with a factory set it is
    // there when PageAboutToShow runs.
    const LaunchPagePointer page = _currentPageController = _pageControllers[pageIndex];
    if (_launchPageFactory) _launchPageFactory->OpenLaunchPage(page);
    page->AnimatePageIn();
}

void LaunchWizardQueue::NavigateToNextPage(LaunchPageControllerBase& page) {
    page.DestroyPage(false);
}

void LaunchWizardQueue::Cleanup() {
    if (_launchPageFactory) _launchPageFactory->ClearPages();
    _pageControllers.clear();
    _currentPageController.reset();
}

LaunchPageControllerBase::LaunchPageControllerBase(LaunchWizardQueue& wizardQueue)
    : _wizardQueue(wizardQueue), _pageFaderController(_pageAnimation, Easing::IntervalOf(0, 1), Easing::Quartic::In) {
    CombineLatest(IObservable<bool>(_canDestroy), _pageAnimation.Status())
        .Subscribe([this](bool canDestroy, AnimationStatus status) { PageChanged(canDestroy, status); })
        .AddTo(_subscriptionGroup);
}

void LaunchPageControllerBase::AnimatePageIn() {
    PageAboutToShow();
    _pageAnimation.Forward();
}

void LaunchPageControllerBase::DestroyPage(bool immediate) {
    // Skips the queue, so the flow stays at its current index.
    if (immediate) return _onDestroyTrigger.Emit();
    AnimatePageOut();
    _canDestroy.SetValue(true);
}

void LaunchPageControllerBase::PageChanged(bool canDestroy, AnimationStatus status) {
    if (status == AnimationStatus::Completed) PageHasShown();
    if (!canDestroy || status != AnimationStatus::Dismissed) return;
    // Once only: the next page's view comes before this one goes.
    _canDestroy.SetValue(false);
    // With two pages, the first close takes the index from 0 to 1 and opens the second; the next
    // makes it 2, which is out of range and closes the wizard.
    _wizardQueue.PageHasClosed();
    _onDestroyTrigger.Emit();
}

LaunchWizardController::LaunchWizardController()
    : _contentsFader(_wizardAnimation, Easing::IntervalOf(0, 1), Easing::Linear) {
    _wizardQueue.CloseWizardTrigger().Subscribe([this] { CloseWizard(); }).AddTo(_subscriptionGroup);
    _wizardAnimation.Status()
        .Subscribe([this](AnimationStatus status) { StatusChanged(status); })
        .AddTo(_subscriptionGroup);
}

void LaunchWizardController::OpenWizard(const std::vector<LaunchPagePointer>& pages) {
    if (_wizardAnimation.CurrentStatus() != AnimationStatus::Dismissed) return;
    // First, so that a flow without pages closes again.
    WizardAboutToShow();
    _wizardQueue.SetupWizardPages(pages);
}

void LaunchWizardController::WizardHasClosed() {
    // Listeners run first, while the queue still holds its pages.
    _wizardHasClosedTrigger.Emit();
    _wizardHasShown = false;
    _wizardQueue.Cleanup();
}

void LaunchWizardController::StatusChanged(AnimationStatus status) {
    if (status == AnimationStatus::Completed) {
        WizardHasShown();
    } else if (status == AnimationStatus::Dismissed && _wizardHasShown) {
        WizardHasClosed();
    }
}

} // namespace Orvak::Pelto::UI
