/*
 * Keeps the list of wallets on offer and opens the claim sheet for the one picked. The wallet
 * configuration and the resume counter together feed UpdateWallets, which filters, sorts and
 * publishes the cells. ClaimWithWallet goes the other way: it remembers the wallet, resolves its
 * effective type and pairs the matching sheet with a new cash-out object.
 */
#include "Pelto/Claim/ClaimService.h"

#include "Base/Text.h"
#include "Pelto/Claim/CashOut/CashOuts.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/UI/Arcade/Cells/ReuseCells.h"
#include "Pelto/UI/Arcade/Cells/WalletCellController.h"
#include "Pelto/UI/Sheets/Claim/ClaimSheetControllers.h"

namespace Orvak::Pelto::Claim {

ClaimService::ClaimService(PeltoCore& core, Account::AccountService& accountService, CloudPrizes& cloudPrizes,
    Profile::CloudProfile& cloudProfile, Settings::CloudSettings& cloudSettings, UI::SheetService& sheetService)
    : _core(core),
      _accountService(accountService),
      _cloudPrizes(cloudPrizes),
      _cloudProfile(cloudProfile),
      _cloudSettings(cloudSettings),
      _sheetService(sheetService),
      _lastUsedWalletId(core.UserPrefs().LastWalletUsed()) {
    // The counter's value is ignored; it takes part so that OnApplicationResume causes another
    // pass over an unchanged configuration.
    CombineLatest(cloudSettings.WalletsConfigData(), _resumeCount)
        .Subscribe([this](const Settings::WalletsConfigData& config, int) { UpdateWallets(config); })
        .AddTo(_subscriptions);
}

IReadableData<bool> ClaimService::CanClaim() const {
    return _cloudPrizes.CanWithdrawPrizes();
}

// An override counts only if the player's abilities can force-enable this wallet. An empty
// override means that there is none, so the wallet keeps its active type.
std::string ClaimService::EffectiveWalletType(const WalletData& wallet) const {
    const Profile::PlayerAbilitiesData abilities = _cloudProfile.PlayerAbilities().Value();
    if (!abilities.CanForceEnableWallet(wallet.WalletId, _core.PeltoConfig())) return wallet.ActiveWalletType;
    const std::string type = abilities.HasWalletTypeOverride(wallet.WalletId);
    return type.empty() ? wallet.ActiveWalletType : type;
}

void ClaimService::ClaimWithWallet(const WalletData& wallet) {
    // The choice is stored before any sheet opens, so it stays even if the player then cancels.
    // The preference and the variable must change together, as the variable reads the preference
    // only at construction.
    _core.UserPrefs().SetLastWalletUsed(wallet.WalletId);
    _lastUsedWalletId.SetValue(wallet.WalletId);

    using namespace UI::Sheets;
    const ClaimSheetContext context{wallet, _core.UserPrefs(), _sheetService, _cloudPrizes};
    const auto metadata = wallet.MetadataForType(EffectiveWalletType(wallet));
    // The class of the metadata selects the sheet, not the type's name. A null pointer fails all
    // three casts, so no sheet opens.
    if (const auto* lnurl = dynamic_cast<const LnurlMetadata*>(metadata.get())) {
        _sheetService.OpenSheet(std::make_shared<LnurlSheetController>(context, *lnurl, NewCashOut<LnurlCashOut>()));
    } else if (const auto* address = dynamic_cast<const LnAddressMetadata*>(metadata.get())) {
        _sheetService.OpenSheet(std::make_shared<LnAddressSheetController>(
            context, *address, NewCashOut<LnAddressCashOut>(), _cloudProfile));
    } else if (const auto* invoice = dynamic_cast<const LnInvoiceMetadata*>(metadata.get())) {
        _sheetService.OpenSheet(
            std::make_shared<LnInvoiceSheetController>(context, *invoice, NewCashOut<LnInvoiceCashOut>()));
    }
}

bool ClaimService::HasLightningWallet() {
    return UtilityPlugin::HasLightningWallet();
}

void ClaimService::UpdateWallets(const Settings::WalletsConfigData& config) {
    std::vector<WalletData> wallets = config.SupportedWallets();
    std::erase_if(
        wallets, [](const WalletData& wallet) { return !WalletUtility::IncludesAndroid(wallet.AvailablePlatforms); });
    // Lower case keeps "alpha" before "Beta", which a plain comparison would reverse. Names that
    // differ only in case stay in the order of the configuration.
    std::ranges::stable_sort(wallets, {}, [](const WalletData& wallet) { return Text::ToLower(wallet.Name); });

    using Cell = UI::WalletCellController;
    const auto create = [this](const WalletData& wallet) {
        return std::make_shared<Cell>(*this, _cloudPrizes, _cloudSettings, wallet);
    };
    // Cells and wallets are matched by wallet id; create serves the wallets that have no cell yet.
    _supportedWallets.SetValue(
        UI::ReuseCells(_supportedWallets.Value(), &Cell::WalletId, wallets, &WalletData::WalletId, create));
}

} // namespace Orvak::Pelto::Claim
