/*
 * Carries an account's deletion from the tapped button to the closing alert.
 * SubmitAccountForDeletion closes the popup and asks for a new sign-in; agreeing starts a job that
 * signs in, deletes the user and shows an alert that ends the run. The controller outlives its
 * popup through the shared pointers that the alert's action and the job's function hold. Failures
 * become an alert, while a cancelled sign-in ends quietly.
 */
#include "Pelto/UI/Popups/Account/DeleteAccountPopupController.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Popups/Account/CloseGameAlert.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupsStack.h"
#include "Pelto/UI/SignIn/CancelSignInPopup.h"
#include "Platform/Cloud/Auth.h"

namespace Orvak::Pelto::UI::Popups {
namespace {

using Auth::SignInProvider;

/// Closes the popup when the scope ends, also by an exception, so that an alert about the failure can follow it.
class ClosesOnExit final {
public:
    // The function must not be empty and must not throw: it runs in a destructor, where an
    // escaping exception ends the program.
    explicit ClosesOnExit(std::function<void()> close) : _close(std::move(close)) {}
    // A copy would close the popup a second time.
    ClosesOnExit(const ClosesOnExit&) = delete;
    ClosesOnExit& operator=(const ClosesOnExit&) = delete;
    ~ClosesOnExit() { _close(); }

private:
    std::function<void()> _close;
};

} // namespace

DeleteAccountPopupController::DeleteAccountPopupController(PeltoCore& core)
    : PopupBaseController(core.PopupsStack()), _peltoCore(core) {}

void DeleteAccountPopupController::SubmitAccountForDeletion() {
    ClosePopup();
    const SignInProvider::Type provider = _peltoCore.AuthControl().User().CurrentUserProvider();
    // Without a known provider there is nothing to sign in with, so the flow stops here with an
    // alert and a report.
    if (provider == SignInProvider::Type::Undefined) {
        ShowReauthenticateErrorPopup(Tr("delete_account_popup.reauthenticate_error_title"),
            Tr("delete_account_popup.reauthenticate_error_description"));
        PeltoAnalytics::ReportUnexpectedState("Unexpected state");
        return;
    }
    // Needs a controller owned by a shared_ptr; shared_from_this throws otherwise.
    const auto self = std::static_pointer_cast<DeleteAccountPopupController>(shared_from_this());
    // Only the primary button has an action, so declining leaves the account as it is.
    ShowAlert(_peltoCore.PopupsStack(), {
                                            .Title = Tr("delete_account_popup.reauthenticate_title"),
                                            .Description = Tr("delete_account_popup.reauthenticate_description"),
                                            .PrimaryButtonTitle = Tr("delete_account_popup.reauthenticate_agree",
                                                {{"currentProvider", SignInProvider::DisplayName(provider)}}),
                                            .PrimaryAction = [self] { self->ReauthenticatePlayer(); },
                                            .Style = CommonAlertData::PrimaryStyle::Important,
                                            .SecondaryButtonTitle = Tr("delete_account_popup.reauthenticate_cancel"),
                                        });
}

void DeleteAccountPopupController::ReauthenticatePlayer() {
    const auto self = std::static_pointer_cast<DeleteAccountPopupController>(shared_from_this());
    // The coroutine works through a bare this, so the captured self is what ties the controller's
    // life to the job's function.
    _peltoCore.JobRunner().Run(
        "reauthenticate_and_delete_orvak_account", [self] { return self->ReauthenticateAndDelete(); });
}

Task<> DeleteAccountPopupController::ReauthenticateAndDelete() {
    Auth::AuthControl& auth = _peltoCore.AuthControl();
    try {
        {
            // Twitter waits for the browser to come back, which it may never do: the popup can end that wait.
            const ClosesOnExit cancelPopup(OpenCancelSignInPopup(_peltoCore));
            // If this throws, unwinding closes the cancel popup before a handler runs, and
            // DeleteUser is never reached.
            co_await auth.ReauthenticateWithCurrentProvider();
        }
        // Outside the inner scope, so the cancel popup is already gone and can't be tapped while
        // the deletion runs.
        co_await auth.DeleteUser();
        ShowAccountDeletedPopup();
    } catch (const TaskCancelled&) {
        // The player cancelled the sign-in, and needs no alert.
    } catch (const Platform::AuthException& error) {
        // The readable text may be empty, in which case ShowFailure falls back to the general
        // message.
        ShowFailure(error, Auth::AuthControl::FindHumanReadableError(error));
    } catch (const std::exception& error) {
        ShowFailure(error, "");
    }
}

// Shows the given text, or a general one when there is none. Only the second case is logged: an
// AuthException with a readable text is shown and not logged, while any other exception arrives
// with "" and is both shown in general words and logged.
void DeleteAccountPopupController::ShowFailure(const std::exception& error, std::string readable) const {
    if (readable.empty()) {
        readable = Tr("delete_account_popup.reauthenticate_failed");
        PeltoAnalytics::LogException(error);
    }
    ShowReauthenticateErrorPopup(Tr("delete_account_popup.reauthenticate_error_title"), std::move(readable));
}

void DeleteAccountPopupController::ShowReauthenticateErrorPopup(std::string title, std::string description) const {
    ShowAlert(_peltoCore.PopupsStack(), {
                                            .Title = std::move(title),
                                            .Description = std::move(description),
                                            .PrimaryButtonTitle = Tr("delete_account_popup.ok"),
                                        });
}

void DeleteAccountPopupController::ShowAccountDeletedPopup() const {
    ShowCloseGameAlert(_peltoCore.PopupsStack(), Tr("delete_account_popup.delete_success_title"),
        Tr("delete_account_popup.delete_success_description"), Tr("delete_account_popup.close_game"));
}

} // namespace Orvak::Pelto::UI::Popups
