/*
 * Checks the key as it is typed and sends it to the Nostr service on submit. The error text has
 * two sources, the check on each edit and the service's reply.
 */
#include "Pelto/UI/Popups/Account/EditNostrPubkeyPopupController.h"

#include "Pelto/Core/JobRunner.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/NostrService.h"
#include "Pelto/UI/Popups/PopupsStack.h"

namespace Orvak::Pelto::UI::Popups {

EditNostrPubkeyPopupController::EditNostrPubkeyPopupController(PeltoCore& core, PeltoServices& services)
    : PopupBaseController(core.PopupsStack()), _peltoCore(core), _peltoServices(services) {}

// An empty result means no error. "npub1abc" gives "", "abc" gives the prefix message and an empty
// text has its own. Only the prefix is looked at, so "npub" alone passes as well.
std::string EditNostrPubkeyPopupController::ValidatePubkey(std::string_view publicKey) {
    if (publicKey.empty()) return Tr("edit_nostr_npub_popup.npub_is_empty");
    if (publicKey.starts_with("npub")) return "";
    return Tr("edit_nostr_npub_popup.starts_npub");
}

void EditNostrPubkeyPopupController::PubKeyFieldChanged(std::string text) {
    // Passed without a move, because the next line still reads the text.
    _publicKey.SetValue(text);
    _publicKeyError.SetValue(ValidatePubkey(text));
}

void EditNostrPubkeyPopupController::SubmitPubkey() {
    const auto self = std::static_pointer_cast<EditNostrPubkeyPopupController>(shared_from_this());
    _peltoCore.JobRunner().Run("edit_nostr_pubkey", [self] { return self->EditPubkey(); });
}

Task<> EditNostrPubkeyPopupController::EditPubkey() {
    const NostrService::EditResult result = co_await _peltoServices.NostrService().EditNostrPubkey(_publicKey.Value());
    if (result.success) {
        ClosePopup();
    } else {
        // The popup stays open with the typed key, and the next edit replaces this message.
        _publicKeyError.SetValue(result.message);
    }
}

} // namespace Orvak::Pelto::UI::Popups
