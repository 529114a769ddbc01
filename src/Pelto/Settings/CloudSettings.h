#pragma once

#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Reactive/Variable.h"
#include "Pelto/Settings/Models/SettingsData.h"
#include "Pelto/Settings/Models/WalletsConfigData.h"

namespace Orvak::Pelto {
struct PeltoConfig;
}

namespace Orvak::Pelto::Settings {

/// The game's settings, which operators edit while it runs. A node that is missing gives its defaults.
class CloudSettings final {
public:
    explicit CloudSettings(PeltoCore& core);

    void SetupDatabaseReference(const PeltoConfig& config);
    [[nodiscard]] Task<> WaitForFirstSnapshots() const;

    [[nodiscard]] IReadableData<Settings::WalletsConfigData> WalletsConfigData() const { return _wallets; }
    [[nodiscard]] IReadableData<Settings::PrizePayoutConfigData> PrizePayoutConfigData() const { return _prizePayout; }
    [[nodiscard]] IReadableData<Settings::ReferralRewardData> ReferralRewardData() const { return _referralReward; }
    [[nodiscard]] IReadableData<Settings::RidaConfigData> RidaConfigData() const { return _rida; }

    /// Payouts count as online only if there also is a notice to show for when they are not.
    [[nodiscard]] IReadableData<bool> PayoutsOnline() const;
    /// The notice with its countdown, assigned every second while payouts are offline.
    [[nodiscard]] IReadableData<std::string> DisabledPayoutsDescription() const { return _disabledPayoutsDescription; }

private:
    void CountDown(DateTime now);

    Variable<Settings::WalletsConfigData> _wallets;
    Variable<Settings::PrizePayoutConfigData> _prizePayout;
    Variable<Settings::ReferralRewardData> _referralReward;
    Variable<Settings::RidaConfigData> _rida;
    Variable<std::string> _disabledPayoutsDescription;

    DatabaseListener _walletsListener;
    DatabaseListener _prizePayoutListener;
    DatabaseListener _referralRewardListener;
    DatabaseListener _ridaListener;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::Settings
