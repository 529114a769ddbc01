/*
 * Declares the pages of the welcome flow, each as a controller with the data and a view that shows
 * it, and the panel that hosts them. The queue opens a page through ILaunchPageFactory, which
 * LaunchWizard implements. A view's Setup binds the controller, adds the shared fading behaviour
 * and calls the page's own BindPage. The gift page moves on by handing itself back to the queue.
 */
#pragma once

#include "Pelto/UI/Arcade/Components/PageIndicatorDisplay.h"
#include "Pelto/UI/Arcade/Components/RadioButtonsController.h"
#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Loading/LaunchWizard/LaunchWizardController.h"
#include "Pelto/UI/Loading/LoadingHeader.h"
#include "Pelto/UI/Loading/LoadingHeaderController.h"

namespace Orvak::Pelto {
class PeltoCore;
class PeltoServices;
namespace Avatar {
class AvatarRadioButton;
}
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI {

/// A new player picks one of three starting robots.
class LaunchPickAvatarPageController final : public LaunchPageControllerBase {
public:
    LaunchPickAvatarPageController(LaunchWizardQueue& queue, PeltoCore& core, PeltoServices& services);

    void PageAboutToShow() override;

    // The accessors hand out references into this object, so these are good only while the
    // controller lives. The return type needs its UI:: prefix, because inside the class the plain
    // name means this method.
    [[nodiscard]] const UI::LoadingHeaderController& LoadingHeaderController() const { return _headerController; }
    [[nodiscard]] const Arcade::PageIndicatorDisplayController& PageIndicator() const { return _pageIndicator; }
    [[nodiscard]] const UI::RadioButtonsController& RadioButtons() const { return _radioButtons; }
    void PickAvatarAndContinue();

private:
    UI::LoadingHeaderController _headerController;
    Arcade::PageIndicatorDisplayController _pageIndicator;
    UI::RadioButtonsController _radioButtons;
    PeltoServices& _services;
    SubscriptionGroup _subscriptionGroup;
};

/// Shows the cubes that the starting inventory holds. They are the server's already.
class LaunchReceiveGiftPageController final : public LaunchPageControllerBase {
public:
    LaunchReceiveGiftPageController(LaunchWizardQueue& queue, PeltoCore& core, PeltoServices& services);

    void PageAboutToShow() override;

    [[nodiscard]] const UI::LoadingHeaderController& LoadingHeaderController() const { return _headerController; }
    [[nodiscard]] const Arcade::PageIndicatorDisplayController& PageIndicator() const { return _pageIndicator; }
    [[nodiscard]] IReadableData<std::string> Title() const { return _title; }
    [[nodiscard]] IReadableData<std::string> GiftAmount() const { return _giftAmount; }
    // Claims nothing itself: it starts this page's fade-out through the queue, and the next page
    // opens once that fade has ended.
    void CollectGiftAndContinue() { WizardQueue().NavigateToNextPage(*this); }

private:
    UI::LoadingHeaderController _headerController;
    Arcade::PageIndicatorDisplayController _pageIndicator;
    Variable<std::string> _title;
    // What a view reads until the amount is set.
    Variable<std::string> _giftAmount{"+ 0"};
    SubscriptionGroup _subscriptionGroup;
};

/// Fades the page that it is on, runs its animation, and destroys it when its controller says so.
class LaunchWizardPageBehaviour final : public ControllerView<LaunchPageControllerBase> {
public:
    void Setup(std::shared_ptr<LaunchPageControllerBase> controller);

private:
    void Update() override;
};

/// The base of a page's view.
template <class C>
class LaunchWizardPage : public ControllerView<C> {
public:
    // Rebind gets a copy, as the pointer is still needed for the behaviour below; if it returns
    // false, behaviour and bindings stay as they are. C must derive from LaunchPageControllerBase,
    // or the pointer does not convert. BindPage comes last, so a page can rely on its bound
    // controller.
    void Setup(std::shared_ptr<C> controller) {
        if (!this->Rebind(controller)) return;
        this->Owner().template GetOrAdd<LaunchWizardPageBehaviour>().Setup(std::move(controller));
        BindPage();
    }

protected:
    LoadingHeader _header;
    Engine::Handle<Arcade::PageIndicatorDisplay> _pageIndicator;

private:
    virtual void BindPage() = 0;
};

class LaunchPickAvatarPage final : public LaunchWizardPage<LaunchPickAvatarPageController> {
private:
    void Build() override;
    void BindPage() override;

    CellList<Avatar::AvatarRadioButton> _avatarButtons;
};

class LaunchReceiveGiftPage final : public LaunchWizardPage<LaunchReceiveGiftPageController> {
private:
    void Build() override;
    void BindPage() override;

    Ui::LabelRef _titleLabel;
    Ui::LabelRef _giftAmountLabel;
};

namespace LaunchPageFactory {
/// Ignores a page of no known kind.
void CreatePage(const LaunchPagePointer& controller, Engine::Object& parent);
} // namespace LaunchPageFactory

/// The loading scene's panel that shows the welcome flow.
class LaunchWizard final : public View, public ILaunchPageFactory {
public:
    void Setup(LaunchWizardController& controller);

    void OpenLaunchPage(const LaunchPagePointer& controller) override;
    // Reached from LaunchWizardQueue::Cleanup once the flow has closed. The container itself stays
    // for a later flow.
    void ClearPages() override { _pageContainer->DestroyChildren(); }

private:
    void Build() override;
    void Update() override;
    void OnDestroyed() override;

    Ui::ObjectRef _pageContainer;
    // Not owned: LoadingController holds the wizard's controller, and this pointer does not keep
    // it alive.
    LaunchWizardController* _controller = nullptr;
};

} // namespace Orvak::Pelto::UI
