#pragma once

#include "Base/Task.h"

#include <limits>
#include <string>

namespace Orvak::Pelto {
class PeltoCore;

namespace PlayerLocationService {
struct IpApiResult;
}
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Account {

/// The backend's user endpoints. A refused request or an unreadable reply fails the task.
class AccountService final {
public:
    struct OrvakIdData {
        std::string orvakId;
        bool initialised = false;
        std::string deviceLanguage;
        std::string installationId;
        /// Whole hours from UTC. The default equals no real offset.
        int timeZoneOffset = std::numeric_limits<int>::max();
    };

    struct ExistingGameData {
        bool hasExistingData = false;
    };

    explicit AccountService(PeltoCore& core) : _core(core) {}

    Task<OrvakIdData> CheckProfile(std::string bearerToken);
    Task<OrvakIdData> InitialiseProfile(std::string bearerToken);
    Task<> UpdateProfile(
        std::string bearerToken, std::string deviceLanguage, std::string installationId, int timeZoneOffset);

    // These two try once, and never show the busy indicator.
    Task<> UpdateLocation(const PlayerLocationService::IpApiResult& location);
    Task<> UpdateUsedWallet(std::string walletId, std::string walletType, std::string lightningAddress);

    Task<ExistingGameData> CheckForExistingGameData();
    Task<> MergePlayerAccounts(std::string previousUserId, std::string previousBearerToken, bool overwriteExistingData);

private:
    PeltoCore& _core;
};

} // namespace Orvak::Pelto::Account
