/*
 * Binds the element's opacity to the controller's fade, and lets one flag decide both whether it
 * is interactable and whether it blocks input.
 */
#include "Pelto/UI/Animation/InteractableContentsFader.h"

namespace Orvak::Pelto::UI {

void InteractableContentsFader::Setup(const InteractableContentsFaderController& controller) {
    BindOpacity(Ui::ObjectRef(&Owner()), controller.Fade());
    Watch(controller.Interactable(), [this](bool interactable) {
        Owner().Element()->SetInteractable(interactable);
        Owner().Element()->SetBlocksInput(interactable);
    });
}

} // namespace Orvak::Pelto::UI
