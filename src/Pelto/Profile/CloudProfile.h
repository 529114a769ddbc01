#pragma once

#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Profile/Models/PlayerAbilitiesData.h"
#include "Pelto/Profile/Models/ProfileData.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::Account {
class AccountService;
}

namespace Orvak::Pelto::Auth {
class UserWrapper;
}

namespace Orvak::Pelto::Profile {

/// The player's profile, which only the backend writes. Every snapshot assigns the values one after the other, in the
/// order of their accessors.
class CloudProfile final {
public:
    CloudProfile(PeltoCore& core, Account::AccountService& accountService);

    /// Follows the user from now on. A second call replaces the first.
    void SetupDatabaseReference(const Auth::UserWrapper& user);
    /// Ends only once the backend has created the profile.
    [[nodiscard]] Task<> WaitForFirstSnapshot() const { return _listener.WaitForFirstSnapshot(); }

    /// The player's public name.
    [[nodiscard]] IReadableData<std::string> OrvakId() const { return _orvakId; }
    [[nodiscard]] IReadableData<ReferralStatsData> ReferralStats() const { return _referralStats; }
    [[nodiscard]] IReadableData<PlayedGamesData> PlayedGames() const { return _playedGames; }
    [[nodiscard]] IReadableData<CashOutStatusData> CashOutStatus() const { return _cashOutStatus; }
    [[nodiscard]] IReadableData<DiscordVerificationData> DiscordVerification() const { return _discordVerification; }
    [[nodiscard]] IReadableData<PlayerLocationData> PlayerLocation() const { return _playerLocation; }
    [[nodiscard]] IReadableData<UsedWalletsData> UsedWallets() const { return _usedWallets; }
    [[nodiscard]] IReadableData<PlayerAbilitiesData> PlayerAbilities() const { return _playerAbilities; }
    [[nodiscard]] bool HasBlockIntersitialAdsAbility() const { return _playerAbilities.Value().BlockInterstitialAds(); }

    /// Has the backend store a new location if the stored one is stale. A failure is only reported.
    Task<> PingPlayerLocation();

private:
    void Read(const DataObject& profile);

    PeltoCore& _core;
    Account::AccountService& _accountService;
    Variable<std::string> _orvakId;
    Variable<ReferralStatsData> _referralStats;
    Variable<PlayedGamesData> _playedGames;
    Variable<CashOutStatusData> _cashOutStatus;
    Variable<DiscordVerificationData> _discordVerification;
    Variable<PlayerLocationData> _playerLocation;
    Variable<UsedWalletsData> _usedWallets;
    Variable<PlayerAbilitiesData> _playerAbilities;
    DatabaseListener _listener;
};

} // namespace Orvak::Pelto::Profile
