#include "Pelto/Settings/Models/WalletsConfigData.h"

#include "Base/Random.h"
#include "Pelto/Core/RecordReaders.h"

#include <algorithm>

namespace Orvak::Pelto::Settings {

using Claim::WalletData;
using Claim::WalletPlacementData;
using Profile::PlayerLocationData;

namespace {

constexpr const char* FallbackWalletId = "walletofsatoshi";
constexpr const char* FallbackDownloadUrl = "https://store.example/apps/details?id=com.livingroomofsatoshi.wallet";

std::optional<WalletPlacementData> FirstThatFits(
    const std::vector<WalletPlacementData>& placements, const PlayerLocationData& location) {
    for (const WalletPlacementData& placement : placements) {
        if (placement.IsAvailableForLocation(location) && placement.IsAvailableOnPlatform()) return placement;
    }
    return std::nullopt;
}

} // namespace

WalletsConfigData::WalletsConfigData(const DataObject& data)
    : _supportedWallets(ReadKeyedRecords<WalletData>(data.ChildOrEmpty("supportedWallets"))) {
    const auto read = ReadKeyedRecords<WalletPlacementData>;
    const DataObject placements = data.ChildOrEmpty("walletPlacements");
    const DataObject sponsored = placements.ChildOrEmpty("sponsorPlacements");
    _defaultPlacements = read(placements.ChildOrEmpty("defaultPlacements"));
    _claimPlacements = read(sponsored.ChildOrEmpty("claimPlacements"));
    _fiatRecommendedPlacements = read(sponsored.ChildOrEmpty("fiatRecommendedPlacements"));
    _bitcoinRecommendedPlacements = read(sponsored.ChildOrEmpty("bitcoinRecommendedPlacements"));
}

std::optional<WalletData> WalletsConfigData::WalletDataForId(std::string_view walletId) const {
    const auto wallet = std::ranges::find(_supportedWallets, walletId, &WalletData::WalletId);
    return wallet == _supportedWallets.end() ? std::nullopt : std::optional(*wallet);
}

WalletPlacementData WalletsConfigData::BitcoinRecommendedWalletForLocation(const PlayerLocationData& location) const {
    if (auto placement = FirstThatFits(_bitcoinRecommendedPlacements, location)) return *placement;
    if (!_defaultPlacements.empty()) return Random::Shared().Pick(_defaultPlacements);
    return {FallbackWalletId, FallbackDownloadUrl};
}

std::optional<WalletPlacementData> WalletsConfigData::FiatRecommendedWalletForLocation(
    const PlayerLocationData& location) const {
    return FirstThatFits(_fiatRecommendedPlacements, location);
}

std::optional<WalletPlacementData> WalletsConfigData::ClaimSponsoredWalletForLocation(
    const PlayerLocationData& location) const {
    return FirstThatFits(_claimPlacements, location);
}

} // namespace Orvak::Pelto::Settings
