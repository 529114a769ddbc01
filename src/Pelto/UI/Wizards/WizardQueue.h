#pragma once

#include "Pelto/Reactive/PublishSubject.h"

#include <vector>

namespace Orvak::Pelto::UI {

class AvatarPageControllerBase;
class LeaguePageControllerBase;
class RidaPageControllerBase;
class WizardBackgroundController;
class WizardPageControllerBase;
class WizardSpinnerBackgroundController;

using WizardPagePointer = std::shared_ptr<WizardPageControllerBase>;

class IWizardPageFactory {
public:
    virtual void OpenWizardSpinnerBackground(const WizardSpinnerBackgroundController& controller) = 0;
    virtual void OpenWizardBackground(const WizardBackgroundController& controller) = 0;
    virtual void OpenLeaguePage(std::shared_ptr<LeaguePageControllerBase> controller) = 0;
    virtual void OpenRidaPage(std::shared_ptr<RidaPageControllerBase> controller) = 0;
    virtual void OpenAvatarPage(std::shared_ptr<AvatarPageControllerBase> controller) = 0;
    virtual void ClearPages() = 0;

protected:
    ~IWizardPageFactory() = default;
};

/// The pages of the open wizard, and which of them shows. Paging past either end asks for the wizard to close.
class WizardQueue final {
public:
    enum class Direction { Next, Previous };

    /// Null while no view shows the wizard.
    void SetWizardPageFactory(IWizardPageFactory* factory) { _wizardPageFactory = factory; }

    /// The page opened last; null while the wizard is closed.
    [[nodiscard]] const WizardPagePointer& CurrentPageController() const { return _currentPageController; }
    [[nodiscard]] bool HasBackground() const { return _hasBackground; }
    [[nodiscard]] IObservable<VoidObject> CloseWizardTrigger() const { return _closeWizardTrigger; }
    [[nodiscard]] IObservable<VoidObject> CancelWizardTrigger() const { return _cancelWizardTrigger; }

    [[nodiscard]] int PagableCount() const;
    /// The page's place among the pagable ones, or -1.
    [[nodiscard]] int PageIndex(const WizardPageControllerBase& page) const;

    void SetupSpinnerBackground(const WizardSpinnerBackgroundController& controller);
    void SetupBackground(const WizardBackgroundController& controller);
    void SetupWizardPages(const std::vector<WizardPagePointer>& pages);

    void OpenNextPage(int pageIndex);
    void PageHasClosed();
    void NavigateToNextPage(WizardPageControllerBase& page);
    void NavigateToPreviousPage(WizardPageControllerBase& page);

    void ForceCloseWizard() { _closeWizardTrigger.Emit(); }
    /// Leaves it to the wizard's owner whether to close.
    void CancelWizard() { _cancelWizardTrigger.Emit(); }
    void Cleanup();

private:
    /// False for a page of no known family.
    bool ShowPage(const WizardPagePointer& page);

    WizardPagePointer _currentPageController;
    IWizardPageFactory* _wizardPageFactory = nullptr;
    bool _hasBackground = false;
    PublishSubject<VoidObject> _closeWizardTrigger;
    PublishSubject<VoidObject> _cancelWizardTrigger;
    std::vector<WizardPagePointer> _pageControllers;
    Direction _currentDirection = Direction::Next;
    int _currentIndex = 0;
};

} // namespace Orvak::Pelto::UI
