/*
 * Feeds the claim panel with texts and wallet offers taken from the claim, prize, profile and
 * settings services. The simple getters pass a service's stream on, while two things are worked
 * out here. The heading over the wallets is rebuilt from the claim state, the waiting link and a
 * clock tick. The wallet choice is recomputed by ChooseWallets when one of its four inputs
 * changes, and stored in _wallets, which the panel watches.
 */
#include "Pelto/UI/Arcade/Panels/Claim/ClaimPanelController.h"

#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/UI/Arcade/Cells/WalletCellController.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"

namespace Orvak::Pelto::UI::Arcade::Panels {
namespace {

using ClaimState = Claim::TransactionObserver::ClaimState;

// Gives the string key without its suffix: Processing with "_title" becomes
// "claim_panel.processing_title", so each stem needs a "_title" and a "_subtitle" string. The
// switch has no default, which lets compilers that check enums point out a state without a case;
// such a state would get the same stem as NoState.
std::string KeyStem(ClaimState state) {
    switch (state) {
    case ClaimState::ExtendedWait: return "claim_panel.extended_wait";
    case ClaimState::Processing: return "claim_panel.processing";
    case ClaimState::LinkWaiting: return "claim_panel.link_waiting";
    case ClaimState::LinkRunningOut: return "claim_panel.link_running_out";
    case ClaimState::NoState: break;
    }
    return "claim_panel.lightning_wallets";
}

} // namespace

ClaimPanelController::ClaimPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Claim, "panel_claim") {
    UseStandardHeader(Tr("claim_panel.claim_prizes_title"));
    const Profile::CloudProfile& profile = Services().CloudProfile();
    // The callback takes no values and ChooseWallets reads the current ones itself, so a new
    // stream that it comes to depend on has to be added here too, or changes in it would go
    // unnoticed.
    CombineLatest(Services().ClaimService().SupportedWallets(), profile.PlayerLocation(), profile.PlayerAbilities(),
        Services().CloudSettings().WalletsConfigData())
        .Subscribe([this] { ChooseWallets(); })
        .AddTo(_subscriptions);
}

IObservable<std::string> ClaimPanelController::TotalUnclaimedSats() const {
    return Services().CloudPrizes().UnclaimedSats().Map(FormatAmount);
}

IObservable<bool> ClaimPanelController::CanWithdrawPrizes() const {
    return Services().CloudPrizes().CanWithdrawPrizes();
}

IObservable<std::string> ClaimPanelController::ExpiryTimeRemaining() const {
    return Services().CloudPrizes().ExpiryTimeRemaining();
}

IObservable<bool> ClaimPanelController::PayoutsOnline() const {
    return Services().CloudSettings().PayoutsOnline();
}

IObservable<std::string> ClaimPanelController::DisabledPayoutsDescription() const {
    return Services().CloudSettings().DisabledPayoutsDescription();
}

IObservable<std::string> ClaimPanelController::TextByClaimState(std::string keySuffix) const {
    const Claim::TransactionObserver& observer = Services().CloudPrizes().TransactionObserver();
    const auto text = [this, keySuffix = std::move(keySuffix)](ClaimState state,
                          const std::optional<Claim::TransactionObserver::WaitingLink>& link, DateTime now) {
        if ((state != ClaimState::LinkWaiting && state != ClaimState::LinkRunningOut) || !link)
            return Tr(KeyStem(state) + keySuffix);
        // The countdown does not go below one second: a link that expired five seconds ago gives
        // -5 s, which is raised to 1 s.
        const TimeSpan left = std::max<TimeSpan>(link->expiresAt - now, std::chrono::seconds(1));
        return Tr(KeyStem(state) + keySuffix,
            {{"walletName", WalletName(link->walletId)}, {"time", TimeUtility::TimeSpanToString(left)}});
    };
    // The tick re-evaluates the text even when nothing else changes, which moves the countdown. In
    // states without a countdown the result is the same string, and DistinctUntilChanged drops it.
    return MappedReadableData(
        text, observer.ProcessingTransactionState(), observer.CurrentWaitingLink(), Core().OneSecondTickTock())
        .DistinctUntilChanged();
}

// A wallet id that the settings do not know gives a general phrase, so the waiting text can still
// be formed.
std::string ClaimPanelController::WalletName(const std::string& walletId) const {
    const auto wallet = Services().CloudSettings().WalletsConfigData().Value().WalletDataForId(walletId);
    return wallet ? wallet->Name : Tr("claim_panel.same_wallet");
}

void ClaimPanelController::ChooseWallets() {
    Claim::ClaimService& claimService = Services().ClaimService();
    const auto config = Services().CloudSettings().WalletsConfigData().Value();
    const auto location = Services().CloudProfile().PlayerLocation().Value();
    // Gives nullopt both for a missing placement and for an unknown wallet id. A card below is
    // made only when the wallet is found, so *fiat and *sponsored are not read while empty.
    const auto walletOf = [&](const std::optional<Claim::WalletPlacementData>& placement) {
        return placement ? config.WalletDataForId(placement->WalletId) : std::nullopt;
    };

    WalletChoice choice;
    // Fiat is settled before bitcoin, because the bitcoin controller is told whether there is a
    // fiat card.
    const auto fiat = config.FiatRecommendedWalletForLocation(location);
    if (const auto wallet = walletOf(fiat))
        choice.fiat = std::make_shared<FiatRecommendedWalletController>(*wallet, *fiat);

    const auto bitcoin = config.BitcoinRecommendedWalletForLocation(location);
    if (const auto wallet = walletOf(bitcoin))
        choice.bitcoin = std::make_shared<BitcoinRecommendedWalletController>(*wallet, bitcoin, choice.fiat != nullptr);

    // The sponsored card is an invitation to install an app, so it goes once the app is there.
    const auto sponsored = config.ClaimSponsoredWalletForLocation(location);
    if (const auto wallet = walletOf(sponsored))
        choice.sponsored = std::make_shared<ClaimSponsoredWalletController>(claimService, *wallet, *sponsored);
    if (choice.sponsored && choice.sponsored->CanClaim()) choice.sponsored.reset();

    choice.supported = claimService.SupportedWallets().Value();
    // With three supported wallets of which one is not offered, two cells remain; an empty result
    // makes the panel show its no-wallet row.
    std::erase_if(choice.supported, [this](const auto& cell) { return !IsOffered(cell->Data()); });
    // Published once and complete, so the panel does not see parts of an old choice mixed with a
    // new one.
    _wallets.SetValue(std::move(choice));
}

// A force-enabled wallet skips the other tests, even when it is disabled or not allowed at the
// player's location. Without that, all three conditions below must hold.
bool ClaimPanelController::IsOffered(const Claim::WalletData& wallet) const {
    const Profile::CloudProfile& profile = Services().CloudProfile();
    if (profile.PlayerAbilities().Value().CanForceEnableWallet(wallet.WalletId, Core().PeltoConfig())) return true;
    return wallet.IsEnabled && wallet.CanOpenUrlScheme(wallet.ActiveWalletType) &&
           wallet.AllowedAtLocation(profile.PlayerLocation().Value());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
