/*
 * Declares the dialog that asks for the confirmation word before an account is deleted. Build
 * fills the refs, and Setup binds the field and the delete button to the controller.
 */
#pragma once

#include "Pelto/UI/Popups/Account/DeleteAccountPopupController.h"
#include "Pelto/UI/Popups/PopupBase.h"

namespace Orvak::Pelto::UI::Popups {

class DeleteAccountPopup final : public ControllerView<DeleteAccountPopupController, PopupBase> {
public:
    void Setup(std::shared_ptr<DeleteAccountPopupController> controller);

private:
    void Build() override;
    void FieldChanged(std::string text) const;

    Ui::LabelRef _instructionsLabel1;
    Ui::LabelRef _instructionsLabel2;
    Ui::InputRef _confirmationInputField;
    Ui::ButtonRef _cancelButton;
    Ui::ButtonRef _deleteAccountButton;
    // Held apart from the button because its ink is bound separately from the fill.
    Ui::LabelRef _deleteAccountButtonText;
};

} // namespace Orvak::Pelto::UI::Popups
