#pragma once

#include "Base/Time.h"

#include <vector>

namespace Orvak::Pelto {
class DataObject;
}

namespace Orvak::Pelto::Profile {
class PlayerLocationData;
}

namespace Orvak::Pelto::Settings {

/// The switch that takes prize payouts offline.
struct PrizePayoutConfigData {
    PrizePayoutConfigData() = default;
    explicit PrizePayoutConfigData(const DataObject& data);

    bool PayoutsOnline = false;
    DateTime ReactivateTimestamp = MinDateTime;
    /// In the device's language. It may hold "{{timeRemaining}}".
    std::string OfflineDescription;
};

struct ReferralRewardData {
    ReferralRewardData() = default;
    explicit ReferralRewardData(const DataObject& data);

    int SatsPercent = 0;
    int TicketBonus = 0;
    int ClaimDays = 0;
};

/// Where and how the partner's tasks are offered.
class RidaConfigData final {
public:
    static constexpr int DefaultTaskTimeout = 10;
    static constexpr int DefaultImageTimeout = 5;

    RidaConfigData() = default;
    explicit RidaConfigData(const DataObject& data);

    /// No countries means nowhere.
    [[nodiscard]] bool IsAvailableForLocation(const Profile::PlayerLocationData& location) const;
    /// No languages means every language.
    [[nodiscard]] bool IsAvailableForDeviceLanguage(std::string_view languageCode) const;

    bool HasRida = false;
    int TaskFetchTimeout = DefaultTaskTimeout;   ///< Seconds.
    int ImageFetchTimeout = DefaultImageTimeout; ///< Seconds.

private:
    std::vector<std::string> _countries;
    std::vector<std::string> _languages;
};

} // namespace Orvak::Pelto::Settings
