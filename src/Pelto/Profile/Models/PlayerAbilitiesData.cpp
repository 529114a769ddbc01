/*
 * Reads the player's abilities once, at construction, and answers questions about single wallets
 * from them. The wallet records are parsed into a list, and both wallet queries go through
 * FindWallet, so an unknown id gets the same treatment in each.
 */
#include "Pelto/Profile/Models/PlayerAbilitiesData.h"

#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/RecordReaders.h"

#include <algorithm>

namespace Orvak::Pelto::Profile {

WalletAbilityData::WalletAbilityData(std::string walletId, const DataObject& data)
    : WalletId(std::move(walletId)),
      ForceEnabled(data.OptionalBool("forceEnabled").value_or(false)),
      WalletType(data.OptionalString("walletType").value_or("")),
      SupportedGameIds(SplitCommaList(data.OptionalString("supportedGameIds").value_or(""))) {}

bool WalletAbilityData::CanForceEnableForGame(std::string_view currentGameId) const {
    // With ids "a" and "b" listed, game "a" passes and "c" does not; without ForceEnabled neither
    // does.
    return ForceEnabled && (SupportedGameIds.empty() || std::ranges::count(SupportedGameIds, currentGameId) > 0);
}

// _wallets is read out of _data, which therefore has to stay declared before it.
PlayerAbilitiesData::PlayerAbilitiesData(DataObject profile)
    : _data(profile.ChildOrCreateEmpty("abilities")),
      _wallets(ReadKeyedRecords<WalletAbilityData>(_data.ChildOrEmpty("supportedWallets"))) {}

bool PlayerAbilitiesData::CanForceEnableWallet(std::string_view walletId, const PeltoConfig& config) const {
    const WalletAbilityData* wallet = FindWallet(walletId);
    return wallet && wallet->CanForceEnableForGame(config.gameId);
}

std::string PlayerAbilitiesData::HasWalletTypeOverride(std::string_view walletId) const {
    const WalletAbilityData* wallet = FindWallet(walletId);
    // An unknown wallet and a known one without a walletType both give the empty string.
    return wallet ? wallet->WalletType : "";
}

const WalletAbilityData* PlayerAbilitiesData::FindWallet(std::string_view walletId) const {
    const auto wallet = std::ranges::find(_wallets, walletId, &WalletAbilityData::WalletId);
    // An empty id matches nothing, even if a record has one. The end check comes before the
    // dereference.
    return walletId.empty() || wallet == _wallets.end() ? nullptr : &*wallet;
}

} // namespace Orvak::Pelto::Profile
