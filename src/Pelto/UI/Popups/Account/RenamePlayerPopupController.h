#pragma once

#include "Base/Task.h"
#include "Pelto/UI/Popups/PopupBaseController.h"

namespace Orvak::Pelto {
class PeltoCore;
class PeltoServices;
struct BackendReply;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI::Popups {

/// Gives the player a new public name. The backend has the last word on it: what it refuses stays in the popup.
class RenamePlayerPopupController final : public PopupBaseController {
public:
    RenamePlayerPopupController(PeltoCore& core, PeltoServices& services);

    /// What the player typed, in lower case.
    [[nodiscard]] IReadableData<std::string> Username() const { return _username; }
    /// The current name, or a word for "player" while there is none.
    [[nodiscard]] IReadableData<std::string> Placeholder() const { return _placeholder; }
    /// Empty while the name can be sent.
    [[nodiscard]] IReadableData<std::string> UsernameError() const { return _usernameError; }

    void UsernameFieldChanged(std::string text);
    /// Does nothing while another job runs.
    void SubmitUsername();

    Task<BackendReply> RenameOrvakId(std::string requestedName);

private:
    Task<> Rename();

    Variable<std::string> _username;
    Variable<std::string> _placeholder;
    Variable<std::string> _usernameError;
    PeltoCore& _peltoCore;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI::Popups
