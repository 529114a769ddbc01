/*
 * Checks a new player name as it is typed and sends it to the backend as a job. Each edit updates
 * the lower-case name and its error together. Submitting fetches a bearer token, makes the PUT
 * call, then either closes the popup or shows the backend's message as the field's error.
 */
#include "Pelto/UI/Popups/Account/RenamePlayerPopupController.h"

#include "Base/Text.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/OrvakIdUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/UI/Popups/PopupsStack.h"

namespace Orvak::Pelto::UI::Popups {
namespace {

constexpr const char* RenamePath = "/api/v0/rename-orvak-id";

/// A refusal up to 400 carries its reason in the envelope; anything above fails the job.
bool CarriesEnvelope(std::int64_t statusCode) {
    // Both ends count: 200 and 400 pass, 199 and 401 do not.
    return statusCode >= 200 && statusCode <= 400;
}

} // namespace

RenamePlayerPopupController::RenamePlayerPopupController(PeltoCore& core, PeltoServices& services)
    : PopupBaseController(core.PopupsStack()), _peltoCore(core) {
    // The placeholder follows the profile, so a changed id shows up while the popup is open. The
    // subscription captures `this` and is therefore kept in the controller's own group.
    services.CloudProfile()
        .OrvakId()
        .Map([](const std::string& orvakId) { return orvakId.empty() ? Tr("rename_player_popup.player") : orvakId; })
        .DistinctUntilChanged()
        .Subscribe([this](const std::string& placeholder) { _placeholder.SetValue(placeholder); })
        .AddTo(_subscriptionGroup);
}

void RenamePlayerPopupController::UsernameFieldChanged(std::string text) {
    // The field shows `Username`, so this rewrites the field from inside its own change: keep a copy of our own.
    const std::string username = Text::ToLower(text);
    _username.SetValue(username);
    _usernameError.SetValue(OrvakIdUtility::ValidateOrvakId(username));
}

void RenamePlayerPopupController::SubmitUsername() {
    // The job's lambda shares ownership, so closing the popup during the request does not take the
    // controller from under it. `shared_from_this` needs a controller that a shared pointer
    // already owns.
    const auto self = std::static_pointer_cast<RenamePlayerPopupController>(shared_from_this());
    _peltoCore.JobRunner().Run("rename_orvak_id", [self] { return self->Rename(); });
}

Task<> RenamePlayerPopupController::Rename() {
    // Copied before the wait, so the name that is logged is the one that was sent, even if the
    // field changes meanwhile.
    const std::string requestedName = _username.Value();
    const BackendReply reply = co_await RenameOrvakId(requestedName);
    // An ok reply with null data still counts as a refusal: the popup stays open and nothing is
    // logged.
    if (reply.IsOk() && !reply.data.IsNull()) {
        AnalyticsManager::LogChangeOrvakId(requestedName);
        ClosePopup();
    } else {
        _usernameError.SetValue(reply.msg);
    }
}

// The name is taken by value because the coroutine still needs it after waiting for the token.
Task<BackendReply> RenamePlayerPopupController::RenameOrvakId(std::string requestedName) {
    std::string token = co_await _peltoCore.AuthControl().FetchBearerToken(false);
    co_return co_await Backend::Call(
        _peltoCore, {
                        .method = "PUT",
                        .uri = RenamePath,
                        .body = Backend::PlatformBody(_peltoCore, {{"orvakId", requestedName}}),
                        .bearerToken = std::move(token),
                        .allowResponseCode = CarriesEnvelope,
                    });
}

} // namespace Orvak::Pelto::UI::Popups
