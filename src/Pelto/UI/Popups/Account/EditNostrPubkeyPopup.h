#pragma once

#include "Pelto/UI/Popups/Account/EditNostrPubkeyPopupController.h"
#include "Pelto/UI/Popups/PopupBase.h"

namespace Orvak::Pelto::UI::Popups {

class EditNostrPubkeyPopup final : public ControllerView<EditNostrPubkeyPopupController, PopupBase> {
public:
    void Setup(std::shared_ptr<EditNostrPubkeyPopupController> controller);

private:
    void Build() override;
    void FieldChanged(std::string text) const;

    Ui::InputRef _pubKeyInputField;
    Ui::LabelRef _errorLabel;
    Ui::ButtonRef _cancelButton;
    Ui::ButtonRef _submitButton;
    Ui::LabelRef _submitButtonText;
};

} // namespace Orvak::Pelto::UI::Popups
