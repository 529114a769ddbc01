/*
 * Declares the slot machine's view, with handles to the widgets that Build creates and that
 * BindContents and Update use afterwards. The cabinet and the fader are only forward-declared, so
 * code that calls their members must include their headers.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Avatar/SlotMachine/AvatarSlotMachinePanelController.h"

namespace Orvak::Pelto::UI {
class InteractableContentsFader;
}

namespace Orvak::Pelto::Avatar {

class SlotMachineCabinet;

class AvatarSlotMachinePanel final : public UI::Arcade::Panel<AvatarSlotMachinePanelController> {
private:
    void Build() override;
    void BindContents() override;
    void Update() override;
    [[nodiscard]] Ui::Node Controls();

    Engine::Handle<SlotMachineCabinet> _cabinet;
    Engine::Handle<UI::InteractableContentsFader> _controls;
    Ui::LabelRef _descriptionLabel;
    Ui::LabelRef _spinsRemainingLabel;
    Ui::ButtonRef _spinButton;
    Ui::LabelRef _spinLabel;
    Ui::ObjectRef _price;
    Ui::LabelRef _spinAmountLabel;
};

} // namespace Orvak::Pelto::Avatar
