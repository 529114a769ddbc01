#pragma once

#include "Pelto/Claim/Models/UrlSchemeData.h"
#include "Pelto/Reactive/Variable.h"

#include <memory>

namespace Orvak::Pelto {
class IPeltoEventsPlugin;
class PeltoCore;

namespace Account {
class AccountService;
}
namespace Profile {
class CloudProfile;
}
namespace Settings {
class CloudSettings;
class WalletsConfigData;
} // namespace Settings
namespace UI {
class SheetService;
class WalletCellController;
} // namespace UI
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Claim {

class CloudPrizes;
class WalletData;

using WalletCells = std::vector<std::shared_ptr<UI::WalletCellController>>;

/// The entry to cashing out: the wallets on offer, and the claim sheet of the one that the player picks.
class ClaimService final {
public:
    ClaimService(PeltoCore& core, Account::AccountService& accountService, CloudPrizes& cloudPrizes,
        Profile::CloudProfile& cloudProfile, Settings::CloudSettings& cloudSettings, UI::SheetService& sheetService);

    /// Every configured wallet of this platform, by name, whether or not it is enabled or installed. Published anew
    /// at each resume, because an app may have been installed meanwhile.
    [[nodiscard]] IReadableData<WalletCells> SupportedWallets() const { return _supportedWallets; }
    [[nodiscard]] IReadableData<std::string> LastUsedWalletId() const { return _lastUsedWalletId; }
    [[nodiscard]] IReadableData<bool> CanClaim() const;

    /// The kind of cash-out that the wallet takes for this player, whose abilities may override its own.
    [[nodiscard]] std::string EffectiveWalletType(const WalletData& wallet) const;
    /// Opens nothing if the wallet lacks the metadata of that kind.
    void ClaimWithWallet(const WalletData& wallet);

    void OnApplicationResume() { _resumeCount.SetValue(_resumeCount.Value() + 1); }
    void SetPeltoEventsPlugin(std::shared_ptr<IPeltoEventsPlugin> plugin) { _eventsPlugin = std::move(plugin); }

    /// Whether any installed app opens "lightning:" links.
    static bool HasLightningWallet();
    static bool HasSupportedWallet() { return Claim::HasSupportedWallet(); }

private:
    template <class CashOut>
    [[nodiscard]] std::shared_ptr<CashOut> NewCashOut() const {
        return std::make_shared<CashOut>(_core, _accountService, _cloudPrizes, _eventsPlugin);
    }

    void UpdateWallets(const Settings::WalletsConfigData& config);

    PeltoCore& _core;
    Account::AccountService& _accountService;
    CloudPrizes& _cloudPrizes;
    Profile::CloudProfile& _cloudProfile;
    Settings::CloudSettings& _cloudSettings;
    UI::SheetService& _sheetService;
    std::shared_ptr<IPeltoEventsPlugin> _eventsPlugin;

    Variable<WalletCells> _supportedWallets;
    Variable<std::string> _lastUsedWalletId;
    Variable<int> _resumeCount;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::Claim
