/*
 * Shows the wizard on two stacked layers, backgrounds below and pages above. Setup registers this
 * view as the queue's page factory, and from then on the queue calls back into it to fill or empty
 * the layers. Update advances the wizard's opening and closing animation, so Setup has to come
 * before a wizard can open on screen.
 */
#include "Pelto/UI/Wizards/Wizard.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Wizards/AvatarCreationPage.h"
#include "Pelto/UI/Wizards/League/LeaguePageFactory.h"
#include "Pelto/UI/Wizards/Rida/RidaPages.h"
#include "Pelto/UI/Wizards/WizardBackgrounds.h"
#include "Pelto/UI/Wizards/WizardController.h"

namespace Orvak::Pelto::UI {

void Wizard::Build() {
    const Ui::Nodes layers{
        Ui::Box{}.Fill().Ref(&_backgroundContainer),
        Ui::Box{}.Fill().Ref(&_pageContentsContainer),
    };
    Ui::Build(*this, Ui::Box{.children = layers});
}

void Wizard::Setup(WizardController& controller) {
    _controller = &controller;
    controller.WizardQueue().SetWizardPageFactory(this);
    // The fade sits on the container, so page views created in it later share it on top of their
    // own.
    BindOpacity(_pageContentsContainer, controller.ContentsVisibilityFaderController().Fade());
}

void Wizard::Update() {
    if (_controller) _controller->WizardAnimation().Update(Engine::Time::Delta());
}

void Wizard::OnDestroyed() {
    // The queue holds a plain pointer to this view and would otherwise call into a destroyed
    // object.
    if (_controller) _controller->WizardQueue().SetWizardPageFactory(nullptr);
}

void Wizard::CloseWizard() {
    _controller->RequestCloseWizard();
}

void Wizard::OpenWizardSpinnerBackground(const WizardSpinnerBackgroundController& controller) {
    Ui::Create<WizardSpinnerBackground>(*_backgroundContainer).Setup(controller);
}

void Wizard::OpenWizardBackground(const WizardBackgroundController& controller) {
    Ui::Create<WizardBackground>(*_backgroundContainer).Setup(controller);
}

void Wizard::OpenLeaguePage(std::shared_ptr<LeaguePageControllerBase> controller) {
    LeaguePageFactory::CreatePage(controller, *_pageContentsContainer);
}

void Wizard::OpenRidaPage(std::shared_ptr<RidaPageControllerBase> controller) {
    RidaPageFactory::CreatePage(controller, *_pageContentsContainer);
}

void Wizard::OpenAvatarPage(std::shared_ptr<AvatarPageControllerBase> controller) {
    AvatarPageFactory::CreatePage(controller, *_pageContentsContainer);
}

void Wizard::ClearPages() {
    _backgroundContainer->DestroyChildren();
    // The containers themselves stay for the next wizard.
    _pageContentsContainer->DestroyChildren();
}

} // namespace Orvak::Pelto::UI
