/*
 * Puts the rename controller behind the generic text entry dialog: `Setup` binds its values, and
 * the private overrides pass edits and taps on to it.
 */
#pragma once

#include "Pelto/UI/Popups/Account/RenamePlayerPopupController.h"
#include "Pelto/UI/Popups/Account/TextEntryPopup.h"

namespace Orvak::Pelto::UI::Popups {

class RenamePlayerPopup final : public ControllerView<RenamePlayerPopupController, TextEntryPopup> {
public:
    void Setup(std::shared_ptr<RenamePlayerPopupController> controller);

private:
    void Build() override;
    void FieldChanged(std::string text) override;
    void Submit() override;
    void Cancel() override;
};

} // namespace Orvak::Pelto::UI::Popups
