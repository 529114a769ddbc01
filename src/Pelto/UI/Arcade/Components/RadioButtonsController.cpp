/*
 * Keeps a group of buttons to one selected identifier, and routes their taps through
 * SetActiveButton.
 */
#include "Pelto/UI/Arcade/Components/RadioButtonsController.h"

namespace Orvak::Pelto::UI {

void RadioButtonsController::SetButtonControllers(Buttons buttons) {
    // Buttons from the previous set must no longer change the selection.
    _subscriptionGroup.Terminate();
    _radioButtonControllers.SetValue(buttons);
    for (const auto& button : buttons) {
        button->RadioButtonTrigger()
            .Subscribe([this](const RadioDataPointer& data) { SetActiveButton(data, true); })
            .AddTo(_subscriptionGroup);
    }
}

void RadioButtonsController::SetActiveButton(const RadioDataPointer& data, bool setActive) {
    // Marking comes before publishing, so listeners find the buttons already up to date. `data`
    // must not be null.
    MarkActive(data->Identifier());
    if (setActive) _activeData.SetValue(data);
}

void RadioButtonsController::MarkActive(std::string_view identifier) {
    for (const auto& button : _radioButtonControllers.Value()) {
        // Each button is set either way, which clears the previous one; an unknown identifier
        // clears them all.
        button->SetActive(button->Data()->Identifier() == identifier);
    }
}

} // namespace Orvak::Pelto::UI
