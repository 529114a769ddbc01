#pragma once

#include "Base/Task.h"
#include "Platform/Listener.h"

#include <cstdint>
#include <string>

namespace Orvak::Pelto {

class PeltoCore;

/// Carries invitations between players. A link that opens the app leaves its code on the device, to be claimed once
/// after sign-in; in the other direction the backend hands out the player's own link.
class ReferralService final {
public:
    /// Longer codes, and codes that are not UTF-8, are taken for damaged links.
    static constexpr std::size_t MaxCodeLength = 128;

    struct GenerateReferralResponseData {
        std::string referralUrl;
    };

    struct GenerateReferralResponse {
        std::int64_t status = 0; ///< 200 on success.
        std::string msg;
        GenerateReferralResponseData data;
    };

    explicit ReferralService(PeltoCore& core) : _core(core) {}

    /// From now on, for the rest of the run. A second call changes nothing.
    void StartObservingDynamicLinks();
    /// Keeps the code of a valid invitation to be claimed, in place of any earlier one.
    void HandleDynamicLink(const std::string& url);

    /// Claims the kept code, if there is one. The code is forgotten first, so it is claimed at most once whatever the
    /// outcome; every failure reaches the caller.
    Task<> TryClaimingReferralCode(std::string bearerToken);
    /// Asks the backend anew each time. A refusal in the envelope is yielded; any other failure fails the task.
    Task<GenerateReferralResponse> GetOrGenerateReferralCode();

private:
    PeltoCore& _core;
    Platform::Listener _links;
};

} // namespace Orvak::Pelto
