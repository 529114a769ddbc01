#pragma once

#include "Pelto/Core/DataObject.h"

namespace Orvak::Pelto {
struct PeltoConfig;
}

/// The parts of the player's profile. Each is built from the whole profile record, and gives defaults without one.
namespace Orvak::Pelto::Profile {

/// What the player's invitations to this game have brought.
class ReferralStatsData final {
public:
    ReferralStatsData() = default;
    ReferralStatsData(const PeltoConfig& config, const DataObject& profile);

    [[nodiscard]] int OrangePilled() const { return _data.OptionalInt("orangePilled").value_or(0); }
    [[nodiscard]] int UsersReferred() const { return _data.OptionalInt("usersReferred").value_or(0); }
    [[nodiscard]] int TotalWithdrawnSats() const { return _data.OptionalInt("withdrawnSats").value_or(0); }

private:
    DataObject _data;
};

class PlayedGamesData final {
public:
    explicit PlayedGamesData(const DataObject& profile = {}) : _data(profile.ChildOrEmpty("playedGames")) {}

    [[nodiscard]] std::optional<bool> HasPlayed(std::string_view gameId) const { return _data.OptionalBool(gameId); }

private:
    DataObject _data;
};

class CashOutStatusData final {
public:
    explicit CashOutStatusData(const DataObject& profile = {}) : _data(profile.ChildOrEmpty("hasCashedOut")) {}

    [[nodiscard]] std::optional<bool> HasCashedOut(std::string_view gameId) const { return _data.OptionalBool(gameId); }

private:
    DataObject _data;
};

class DiscordVerificationData final {
public:
    explicit DiscordVerificationData(const DataObject& profile = {}) : _data(profile.ChildOrEmpty("discord")) {}

    [[nodiscard]] std::optional<std::string> DiscordId() const { return _data.OptionalString("discordId"); }

private:
    DataObject _data;
};

/// Where the backend last saw the player.
class PlayerLocationData final {
public:
    static constexpr TimeSpan MaxPingTimeout = std::chrono::hours(24);

    explicit PlayerLocationData(DataObject profile = {}) : _data(profile.ChildOrCreateEmpty("location")) {}

    [[nodiscard]] std::string CountryCode() const { return _data.OptionalString("countryCode").value_or(""); }
    [[nodiscard]] std::string Region() const { return _data.OptionalString("region").value_or(""); }

    /// Whether the location is unknown, too old, or dated in the future.
    [[nodiscard]] bool RequiresLocationPing() const;

private:
    DataObject _data;
};

/// The wallets to which the player has cashed out. Those of an unknown type are left out.
class UsedWalletsData final {
public:
    struct UsedWallet {
        std::string WalletId;
        std::int64_t LastUsed = 0;
        std::optional<std::string> LightningAddress; ///< Present exactly for a wallet paid by address.
    };

    explicit UsedWalletsData(DataObject profile = {});

    [[nodiscard]] const std::vector<UsedWallet>& Wallets() const { return _wallets; }
    /// Empty unless that wallet was paid by address.
    [[nodiscard]] std::string WalletLightningAddress(std::string_view walletId) const;

private:
    std::vector<UsedWallet> _wallets;
};

} // namespace Orvak::Pelto::Profile
