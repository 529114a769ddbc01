#pragma once

#include "Pelto/Claim/Models/WalletData.h"

#include <optional>

namespace Orvak::Pelto::Settings {

/// The wallets that the game supports, and which of them it recommends where.
class WalletsConfigData final {
public:
    WalletsConfigData() = default;
    explicit WalletsConfigData(const DataObject& data);

    [[nodiscard]] const std::vector<Claim::WalletData>& SupportedWallets() const { return _supportedWallets; }
    [[nodiscard]] std::optional<Claim::WalletData> WalletDataForId(std::string_view walletId) const;

    /// Where no recommendation fits, a random default placement, or else a built-in one.
    [[nodiscard]] Claim::WalletPlacementData BitcoinRecommendedWalletForLocation(
        const Profile::PlayerLocationData& location) const;
    [[nodiscard]] std::optional<Claim::WalletPlacementData> FiatRecommendedWalletForLocation(
        const Profile::PlayerLocationData& location) const;
    [[nodiscard]] std::optional<Claim::WalletPlacementData> ClaimSponsoredWalletForLocation(
        const Profile::PlayerLocationData& location) const;

private:
    std::vector<Claim::WalletData> _supportedWallets;
    std::vector<Claim::WalletPlacementData> _defaultPlacements;
    std::vector<Claim::WalletPlacementData> _claimPlacements;
    std::vector<Claim::WalletPlacementData> _fiatRecommendedPlacements;
    std::vector<Claim::WalletPlacementData> _bitcoinRecommendedPlacements;
};

} // namespace Orvak::Pelto::Settings
