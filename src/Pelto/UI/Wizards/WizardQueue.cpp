/*
 * Keeps a wizard's pages in order and moves through them by index and direction. Opening a page
 * has the factory create the view for its family and then starts the fade-in; once a page has
 * faded out, PageHasClosed steps the index and opens the next. Cleanup has to run between wizards,
 * as SetupWizardPages appends to the list but starts at index 0.
 */
#include "Pelto/UI/Wizards/WizardQueue.h"

#include "Pelto/Core/OLog.h"
#include "Pelto/UI/Wizards/WizardPageControllerBase.h"

#include <algorithm>

namespace Orvak::Pelto::UI {
namespace {

bool IsPagable(const WizardPagePointer& page) {
    return page && page->IsPagable();
}

} // namespace

int WizardQueue::PagableCount() const {
    return static_cast<int>(std::ranges::count_if(_pageControllers, IsPagable));
}

int WizardQueue::PageIndex(const WizardPageControllerBase& page) const {
    const auto found = std::ranges::find(_pageControllers, &page, &WizardPagePointer::get);
    if (found == _pageControllers.end() || !page.IsPagable()) return -1;
    // Counts the pagable pages ahead of this one: after one pagable and one non-pagable page, the
    // third gets 1.
    return static_cast<int>(std::count_if(_pageControllers.begin(), found, IsPagable));
}

void WizardQueue::SetupSpinnerBackground(const WizardSpinnerBackgroundController& controller) {
    if (_wizardPageFactory) _wizardPageFactory->OpenWizardSpinnerBackground(controller);
    _hasBackground = true;
}

void WizardQueue::SetupBackground(const WizardBackgroundController& controller) {
    if (_wizardPageFactory) _wizardPageFactory->OpenWizardBackground(controller);
    _hasBackground = true;
}

void WizardQueue::SetupWizardPages(const std::vector<WizardPagePointer>& pages) {
    _pageControllers.insert(_pageControllers.end(), pages.begin(), pages.end());
    _currentDirection = Direction::Next;
    _currentIndex = 0;
    OpenNextPage(0);
}

void WizardQueue::OpenNextPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= std::ssize(_pageControllers)) return ForceCloseWizard();
    // The local copy keeps the page alive even if a callback during AnimatePageIn runs Cleanup.
    const WizardPagePointer page = _currentPageController = _pageControllers[pageIndex];
    if (!ShowPage(page)) return OLog::Error("Invalid wizard page type");
    // Comes after ShowPage because the page's view is what advances this animation.
    page->AnimatePageIn();
}

bool WizardQueue::ShowPage(const WizardPagePointer& page) {
    // Family is deduced from the method passed in, and the cast tests the page against it. A match
    // counts even with no factory set, so true doesn't prove that a view exists.
    const auto show = [&]<class Family>(void (IWizardPageFactory::*open)(std::shared_ptr<Family>)) {
        const auto member = std::dynamic_pointer_cast<Family>(page);
        if (member && _wizardPageFactory) (_wizardPageFactory->*open)(member);
        return member != nullptr;
    };
    return show(&IWizardPageFactory::OpenLeaguePage) || show(&IWizardPageFactory::OpenRidaPage) ||
           show(&IWizardPageFactory::OpenAvatarPage);
}

void WizardQueue::PageHasClosed() {
    // From index 0, Previous gives -1, and from the last of three pages Next gives 3; OpenNextPage
    // turns both into a close request.
    _currentIndex += _currentDirection == Direction::Next ? 1 : -1;
    OpenNextPage(_currentIndex);
}

void WizardQueue::NavigateToNextPage(WizardPageControllerBase& page) {
    _currentDirection = Direction::Next;
    page.DestroyPage(false);
}

void WizardQueue::NavigateToPreviousPage(WizardPageControllerBase& page) {
    _currentDirection = Direction::Previous;
    page.DestroyPage(false);
}

// The index and direction are left as they are, since SetupWizardPages resets them.
void WizardQueue::Cleanup() {
    if (_wizardPageFactory) _wizardPageFactory->ClearPages();
    _pageControllers.clear();
    _currentPageController.reset();
    _hasBackground = false;
}

} // namespace Orvak::Pelto::UI
