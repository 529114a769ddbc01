/*
 * Fills the shared text entry dialog with the words for editing a Nostr public key and links it to
 * its controller. Setup binds the text, placeholder and error; typing, submitting and cancelling
 * come back through the three overrides, which pass them on.
 */
#include "Pelto/UI/Popups/Account/EditNostrPubkeyPopup.h"

#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Popups {

void EditNostrPubkeyPopup::Build() {
    BuildEntry({
        .title = Tr("edit_nostr_npub_popup.title"),
        .description = Tr("edit_nostr_npub_popup.description"),
        .submit = Tr("edit_nostr_npub_popup.submit"),
        .cancel = Tr("edit_nostr_npub_popup.cancel"),
        .fieldName = "PubkeyField",
    });
}

void EditNostrPubkeyPopup::Setup(std::shared_ptr<EditNostrPubkeyPopupController> controller) {
    // A declined Rebind leaves the entry's bindings alone.
    if (!Rebind(std::move(controller))) return;
    BindEntry(Controller(), {
                                .text = Controller().PublicKey(),
                                .placeholder = Controller().Placeholder(),
                                .error = Controller().PublicKeyError(),
                            });
}

void EditNostrPubkeyPopup::FieldChanged(std::string text) {
    // Does nothing while no controller is bound.
    if (const auto controller = SharedController()) controller->PubKeyFieldChanged(std::move(text));
}

void EditNostrPubkeyPopup::Submit() {
    if (const auto controller = SharedController()) controller->SubmitPubkey();
}

void EditNostrPubkeyPopup::Cancel() {
    // The local shared pointer keeps the controller alive until ClosePopup returns, even if
    // closing releases the popup's own hold on it.
    if (const auto controller = SharedController()) controller->ClosePopup();
}

} // namespace Orvak::Pelto::UI::Popups
