#pragma once

#include "Base/Task.h"
#include "Pelto/UI/Popups/PopupBaseController.h"

namespace Orvak::Pelto {
class PeltoCore;
}

namespace Orvak::Pelto::UI::Popups {

/// Deletes the player's account once the player has typed the confirmation word and signed in once more.
class DeleteAccountPopupController final : public PopupBaseController {
public:
    explicit DeleteAccountPopupController(PeltoCore& core);

    [[nodiscard]] IReadableData<std::string> ConfirmationString() const { return _confirmationString; }
    void ConfirmationFieldChanged(std::string text) { _confirmationString.SetValue(std::move(text)); }

    /// Closes this popup, and asks the player to sign in again with the account's provider.
    void SubmitAccountForDeletion();
    /// A job: the new sign-in, then the deletion. Whatever goes wrong ends in an alert, not in the job's failure.
    void ReauthenticatePlayer();
    void ShowReauthenticateErrorPopup(std::string title, std::string description) const;
    void ShowAccountDeletedPopup() const;

private:
    Task<> ReauthenticateAndDelete();
    void ShowFailure(const std::exception& error, std::string readable) const;

    Variable<std::string> _confirmationString;
    PeltoCore& _peltoCore;
};

} // namespace Orvak::Pelto::UI::Popups
