/*
 * Connects a page's view to its controller and lays out its frame. The behaviour binds its owner's
 * opacity to the page fader, advances the page animation and destroys the owner on the
 * controller's trigger.
 */
#include "Pelto/UI/Wizards/WizardPage.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Helpers/SafeAreas.h"
#include "Pelto/UI/Wizards/WizardPageControllerBase.h"

namespace Orvak::Pelto::UI {

void WizardPageBehaviour::Setup(std::shared_ptr<WizardPageControllerBase> controller) {
    if (!Rebind(std::move(controller))) return;
    BindOpacity(Ui::ObjectRef(&Owner()), Controller().PageFaderController().Fade());
    Watch(Controller().OnDestroyTrigger(), [this] { Owner().Destroy(); });
}

void WizardPageBehaviour::Update() {
    // Stops once destruction begins, as a new view may already be driving the same controller's
    // animation.
    if (HasController() && !Owner().IsBeingDestroyed()) Controller().PageAnimation().Update(Engine::Time::Delta());
}

Ui::Node WizardPageFrame(const Ui::Node& content, const Ui::Node& backdrop) {
    // A row 800 wide leaves 180 free on each side of the content.
    constexpr float MaxContentWidth = 440;
    const Ui::Node column = Ui::Row{
        .align = Ui::Align::Stretch,
        .justify = Ui::Justify::Center,
        .children = {content.Grow().MaxWidth(MaxContentWidth)},
    };
    // Only the column keeps to the safe area; the backdrop may reach the screen's edges.
    return Ui::Box{.children = {backdrop, column.Fill().With<CanvasSafeArea>()}}.Fill();
}

} // namespace Orvak::Pelto::UI
