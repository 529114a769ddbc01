#pragma once

#include "Pelto/Core/DataObject.h"

namespace Orvak::Pelto {
struct PeltoConfig;
}

namespace Orvak::Pelto::Profile {

/// A wallet that is set up differently for this player.
struct WalletAbilityData {
    WalletAbilityData(std::string walletId, const DataObject& data);

    [[nodiscard]] bool CanForceEnableForGame(std::string_view currentGameId) const;

    std::string WalletId;
    bool ForceEnabled;
    std::string WalletType;
    std::vector<std::string> SupportedGameIds; ///< Empty stands for every game.
};

/// The features that are switched on for this player, whatever the game's configuration says.
class PlayerAbilitiesData final {
public:
    explicit PlayerAbilitiesData(DataObject profile = {});

    [[nodiscard]] bool BlockInterstitialAds() const { return Has("blockInterstitialAds"); }
    [[nodiscard]] bool AllowLeagues() const { return Has("allowLeagues"); }
    [[nodiscard]] bool AllowRida() const { return Has("allowRida"); }
    [[nodiscard]] bool AllowNostr() const { return Has("allowNostr"); }
    [[nodiscard]] bool AllowAvatars() const { return Has("allowAvatars"); }
    [[nodiscard]] bool AllowBetting() const { return Has("allowBetting"); }
    [[nodiscard]] bool AllowAdMediations() const { return Has("allowAdMediations"); }

    [[nodiscard]] bool CanForceEnableWallet(std::string_view walletId, const PeltoConfig& config) const;
    /// The kind of cash-out to use for that wallet in place of its own; empty for none.
    [[nodiscard]] std::string HasWalletTypeOverride(std::string_view walletId) const;

private:
    [[nodiscard]] bool Has(std::string_view key) const { return _data.OptionalBool(key).value_or(false); }
    [[nodiscard]] const WalletAbilityData* FindWallet(std::string_view walletId) const;

    DataObject _data;
    std::vector<WalletAbilityData> _wallets;
};

} // namespace Orvak::Pelto::Profile
