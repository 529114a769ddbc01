/*
 * Picks the parts of the profile record that need more than a plain lookup: referral figures for
 * the configured game, the age of the stored location, and the list of used wallets. The wallet
 * list is filtered and copied at construction, so later lookups search the copy and not the
 * record.
 */
#include "Pelto/Profile/Models/ProfileData.h"

#include "Pelto/Claim/Models/WalletUtility.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TimeUtility.h"

#include <algorithm>

namespace Orvak::Pelto::Profile {

ReferralStatsData::ReferralStatsData(const PeltoConfig& config, const DataObject& profile)
    : _data(profile.ChildOrEmpty("referredGames").ChildOrEmpty(config.gameId)) {}

bool PlayerLocationData::RequiresLocationPing() const {
    const auto timestamp = _data.OptionalLong("locationTimestamp");
    if (!timestamp) return true;
    // The integer division drops the remainder, so a stored 1999 counts as 1.
    const TimeSpan elapsed = TimeUtility::TimeNow() - TimeUtility::FromUnixTime(*timestamp / 1000);
    // An age of exactly 24 hours still passes; a negative one means that the stored time lies
    // ahead of the clock.
    return elapsed < TimeSpan::zero() || elapsed > MaxPingTimeout;
}

UsedWalletsData::UsedWalletsData(DataObject profile) {
    namespace WalletType = Claim::WalletUtility::WalletType;
    DataObject wallets = profile.ChildOrCreateEmpty("usedWallets");
    for (const std::string& id : wallets.Keys()) {
        const DataObject record = wallets.ChildOrCreateEmpty(id);
        const std::string type = record.StringOrReport("type", "<null>");
        if (type != WalletType::Lnurl && type != WalletType::LnInvoice && type != WalletType::LnAddress) continue;

        UsedWallet wallet{.WalletId = id, .LastUsed = record.OptionalLong("lastUsed").value_or(0)};
        // An address wallet whose record lacks the address gets an empty string, not an absent
        // value, so presence still tells the type.
        if (type == WalletType::LnAddress)
            wallet.LightningAddress = record.OptionalString("lightningAddress").value_or("");
        _wallets.push_back(std::move(wallet));
    }
}

std::string UsedWalletsData::WalletLightningAddress(std::string_view walletId) const {
    const auto wallet = std::ranges::find(_wallets, walletId, &UsedWallet::WalletId);
    // An unknown wallet, one of another type and one with an empty address all look the same to
    // the caller.
    return wallet == _wallets.end() ? "" : wallet->LightningAddress.value_or("");
}

} // namespace Orvak::Pelto::Profile
