/*
 * Turns snapshots of the user's profile node into typed values that can be watched.
 * SetupDatabaseReference points the listener at the user's path, and what the listener delivers
 * goes through Read, which rebuilds every value from the whole record. PingPlayerLocation judges
 * the location read last and passes a newly looked-up one to the account service.
 */
#include "Pelto/Profile/CloudProfile.h"

#include "Pelto/Account/AccountService.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/PlayerLocationService.h"

namespace Orvak::Pelto::Profile {

// The callback writes to the variables, so the listener is declared after them: it is built last
// and destroyed first.
CloudProfile::CloudProfile(PeltoCore& core, Account::AccountService& accountService)
    : _core(core),
      _accountService(accountService),
      _listener(
          core, [this](const Platform::DataSnapshot& node) { Read(DataObject(node.value)); },
          DatabaseListener::MissingNode::Ignore) {}

void CloudProfile::SetupDatabaseReference(const Auth::UserWrapper& user) {
    _listener.Follow(user.UserPath("profile"));
}

Task<> CloudProfile::PingPlayerLocation() {
    try {
        if (!_playerLocation.Value().RequiresLocationPing() || !_listener.Reference()) co_return;
        const std::string token = co_await _core.AuthControl().FetchBearerToken();
        const auto location = co_await PlayerLocationService::GetPlayerLocation(token, _core);
        // An empty lookup result ends the ping without an update or a report.
        if (location) co_await _accountService.UpdateLocation(*location);
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
}

void CloudProfile::Read(const DataObject& profile) {
    // Code that runs between two of these assignments sees a mix: new values above, those of the
    // previous snapshot below.
    _orvakId.SetValue(profile.StringOrReport("orvakId", "<null>"));
    _referralStats.SetValue(ReferralStatsData(_core.PeltoConfig(), profile));
    _playedGames.SetValue(PlayedGamesData(profile));
    _cashOutStatus.SetValue(CashOutStatusData(profile));
    _discordVerification.SetValue(DiscordVerificationData(profile));
    _playerLocation.SetValue(PlayerLocationData(profile));
    _usedWallets.SetValue(UsedWalletsData(profile));
    _playerAbilities.SetValue(PlayerAbilitiesData(profile));
}

} // namespace Orvak::Pelto::Profile
