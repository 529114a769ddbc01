#pragma once

#include "Base/Task.h"
#include "Pelto/UI/Popups/PopupBaseController.h"

namespace Orvak::Pelto {
class PeltoCore;
class PeltoServices;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI::Popups {

/// Sets the player's Nostr public key. Only its prefix is checked here; the backend checks the rest.
class EditNostrPubkeyPopupController final : public PopupBaseController {
public:
    EditNostrPubkeyPopupController(PeltoCore& core, PeltoServices& services);

    /// Empty for an acceptable key, else what is wrong with it.
    static std::string ValidatePubkey(std::string_view publicKey);

    [[nodiscard]] IReadableData<std::string> PublicKey() const { return _publicKey; }
    /// Nothing sets it.
    [[nodiscard]] IReadableData<std::string> Placeholder() const { return _placeholder; }
    [[nodiscard]] IReadableData<std::string> PublicKeyError() const { return _publicKeyError; }

    void PubKeyFieldChanged(std::string text);
    /// Does nothing while another job runs.
    void SubmitPubkey();

private:
    Task<> EditPubkey();

    Variable<std::string> _publicKey;
    Variable<std::string> _placeholder;
    Variable<std::string> _publicKeyError;
    PeltoCore& _peltoCore;
    PeltoServices& _peltoServices;
};

} // namespace Orvak::Pelto::UI::Popups
