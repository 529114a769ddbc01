#pragma once

#include "Pelto/UI/Popups/Account/RenamePlayerPopupController.h"
#include "Pelto/UI/Popups/PopupBase.h"

namespace Orvak::Pelto::UI::Popups {

class RenamePlayerPopup final : public ControllerView<RenamePlayerPopupController, PopupBase> {
public:
    void Setup(std::shared_ptr<RenamePlayerPopupController> controller);

private:
    void Build() override;
    void FieldChanged(std::string text) const;

    Ui::InputRef _usernameInputField;
    Ui::LabelRef _errorLabel;
    Ui::ButtonRef _cancelButton;
    Ui::ButtonRef _submitButton;
    Ui::LabelRef _submitButtonText;
};

} // namespace Orvak::Pelto::UI::Popups
