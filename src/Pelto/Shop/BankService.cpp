#include "Pelto/Shop/BankService.h"

#include "Pelto/Core/DataObject.h"
#include "Pelto/Service/Backend.h"

namespace Orvak::Pelto {

Task<ClaimAdRewardResponse> BankService::ClaimAdReward(std::string adId, std::string placementId) {
    const DynamicMap body = Backend::GameBody(_core, {{"adId", adId}, {"placementId", placementId}});
    const BackendReply reply = co_await Backend::Call(_core, {.uri = "/api/v0/claim-ad-reward", .body = body});
    co_return ClaimAdRewardResponse{DataObject(reply.RequiredData()).OptionalInt("hardCurrency").value_or(0)};
}

} // namespace Orvak::Pelto
