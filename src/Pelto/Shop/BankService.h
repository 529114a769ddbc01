#pragma once

#include "Base/Task.h"

#include <string>

namespace Orvak::Pelto {

class PeltoCore;

struct ClaimAdRewardResponse {
    int hardCurrency = 0; ///< The balance after the claim.
};

class BankService final {
public:
    explicit BankService(PeltoCore& core) : _core(core) {}

    /// Has the backend pay for a rewarded ad that was watched to its end. The local account is not touched.
    Task<ClaimAdRewardResponse> ClaimAdReward(std::string adId, std::string placementId);

private:
    PeltoCore& _core;
};

} // namespace Orvak::Pelto
