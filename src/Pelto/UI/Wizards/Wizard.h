/*
 * Ties the wizard's view to the queue's page factory interface, so that the queue can open pages
 * without knowing a view class.
 */
#pragma once

#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Wizards/WizardQueue.h"

namespace Orvak::Pelto::UI {

class WizardController;

/// The overlay's wizard layer.
class Wizard final : public View, public IWizardPageFactory {
public:
    void Setup(WizardController& controller);
    void CloseWizard();

    void OpenWizardSpinnerBackground(const WizardSpinnerBackgroundController& controller) override;
    void OpenWizardBackground(const WizardBackgroundController& controller) override;
    void OpenLeaguePage(std::shared_ptr<LeaguePageControllerBase> controller) override;
    void OpenRidaPage(std::shared_ptr<RidaPageControllerBase> controller) override;
    void OpenAvatarPage(std::shared_ptr<AvatarPageControllerBase> controller) override;
    void ClearPages() override;

private:
    void Build() override;
    void Update() override;
    void OnDestroyed() override;

    Ui::ObjectRef _backgroundContainer;
    Ui::ObjectRef _pageContentsContainer;
    // Not owned. Null until Setup, so Update and OnDestroyed check it; the controller must outlive
    // this view, as OnDestroyed still reaches into its queue.
    WizardController* _controller = nullptr;
};

} // namespace Orvak::Pelto::UI
