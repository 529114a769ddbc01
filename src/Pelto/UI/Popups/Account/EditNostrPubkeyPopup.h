/*
 * Declares the dialog for editing a Nostr public key. The layout comes from TextEntryPopup; this
 * class adds the texts and forwards the input to the controller.
 */
#pragma once

#include "Pelto/UI/Popups/Account/EditNostrPubkeyPopupController.h"
#include "Pelto/UI/Popups/Account/TextEntryPopup.h"

namespace Orvak::Pelto::UI::Popups {

class EditNostrPubkeyPopup final : public ControllerView<EditNostrPubkeyPopupController, TextEntryPopup> {
public:
    void Setup(std::shared_ptr<EditNostrPubkeyPopupController> controller);

private:
    void Build() override;
    void FieldChanged(std::string text) override;
    void Submit() override;
    void Cancel() override;
};

} // namespace Orvak::Pelto::UI::Popups
