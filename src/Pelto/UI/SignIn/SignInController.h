#pragma once

#include "Base/Event.h"
#include "Pelto/Auth/SignInProvider.h"
#include "Pelto/UI/Loading/LoadingHeaderController.h"

namespace Orvak::Platform {
class AuthException;
}

namespace Orvak::Pelto {
class PeltoCore;
}

namespace Orvak::Pelto::UI {

/// Runs a sign-in as a job, behind a popup that cancels it. A failure shows an alert, and the player may try again.
class SignInController final : public std::enable_shared_from_this<SignInController> {
public:
    static constexpr bool AllowAppleSignIn = false;

    explicit SignInController(PeltoCore& core);

    /// Raised from inside the sign-in's job.
    Event<> OnSignedIn;

    [[nodiscard]] const UI::LoadingHeaderController& LoadingHeaderController() const { return _header; }
    [[nodiscard]] const std::string& GameName() const;

    /// Does nothing while another job runs.
    void RunSignInWithProviderJob(Auth::SignInProvider::Type provider);
    void OnPrivacyPolicyClick() const;

private:
    Task<> SignInWith(Auth::SignInProvider::Type provider);
    /// Returns the action that closes the popup.
    [[nodiscard]] std::function<void()> OpenCancelPopup();
    void HandleSignInCloudKitException(const Platform::AuthException& error, std::string alternativeDescription);
    void HandleSignInCommonException(const std::exception& error, std::string subtitle);
    void ShowFailure(std::string description);

    PeltoCore& _core;
    UI::LoadingHeaderController _header;
};

} // namespace Orvak::Pelto::UI
