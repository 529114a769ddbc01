/*
 * Carries a sign-in from the tap on a provider's button to its end. The tap starts a named job,
 * which opens the cancel popup, awaits the auth control and then either raises `OnSignedIn` or
 * sorts the exception into silence or an alert. The popup is closed last, whichever of these paths
 * was taken.
 */
#include "Pelto/UI/SignIn/SignInController.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/SignIn/CancelSignInPopup.h"
#include "Platform/Cloud/Auth.h"

namespace Orvak::Pelto::UI {

using Auth::SignInProvider;

SignInController::SignInController(PeltoCore& core) : _core(core), _header(core.PeltoConfig()) {}

const std::string& SignInController::GameName() const {
    return _core.PeltoConfig().gameName;
}

void SignInController::RunSignInWithProviderJob(SignInProvider::Type provider) {
    _core.JobRunner().Run(fmt::format("sign_in_with_{}", SignInProvider::SignInProviderName(provider)),
        [self = shared_from_this(), provider] { return self->SignInWith(provider); });
}

void SignInController::OnPrivacyPolicyClick() const {
    SupportUtility::OpenPrivacyPolicy();
}

Task<> SignInController::SignInWith(SignInProvider::Type provider) {
    const std::string_view name = SignInProvider::DisplayName(provider);
    // Prepared before the attempt, as the fallback text for both kinds of failure.
    const std::string failure = Tr("sign_in_panel.provider_sign_in_failed", {{"provider", name}});
    const auto closeCancelPopup = OpenCancelPopup();
    try {
        co_await _core.AuthControl().SignInWithProvider(provider, false, AnalyticsManager::SignInLocation::SignInPanel);
        OLog::Info(fmt::format("Sign in with {} finished", name));
        // Listeners run inside the `try` and before the cancel popup is closed.
        OnSignedIn();
    } catch (const TaskCancelled&) {
        // The player asked for this, and needs no alert.
    } catch (const Platform::AuthException& error) {
        // An `AuthException` is also a `std::exception`, so this handler has to come before the
        // general one, or its readable message would never be looked up.
        HandleSignInCloudKitException(error, failure);
    } catch (const std::exception& error) {
        HandleSignInCommonException(error, failure);
    }
    // Reached after success, cancellation and the handled failures alike. After a failure the
    // error alert has already been requested by now.
    closeCancelPopup();
}

std::function<void()> SignInController::OpenCancelPopup() {
    return OpenCancelSignInPopup(_core);
}

void SignInController::HandleSignInCloudKitException(
    const Platform::AuthException& error, std::string alternativeDescription) {
    const std::string readable = Auth::AuthControl::FindHumanReadableError(error);
    // An empty string means that no readable text was found. The error then takes the common path,
    // which shows the fallback text and logs the exception; a readable error is shown without
    // being logged here.
    if (readable.empty()) return HandleSignInCommonException(error, std::move(alternativeDescription));
    ShowFailure(readable);
}

void SignInController::HandleSignInCommonException(const std::exception& error, std::string subtitle) {
    ShowFailure(std::move(subtitle));
    PeltoAnalytics::LogException(error);
}

void SignInController::ShowFailure(std::string description) {
    Popups::ShowAlert(_core.PopupsStack(), {
                                               .Title = Tr("sign_in_panel.sign_in_error"),
                                               .Description = std::move(description),
                                               .PrimaryButtonTitle = Tr("sign_in_panel.ok"),
                                           });
}

} // namespace Orvak::Pelto::UI
