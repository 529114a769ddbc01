/*
 * Decides what the wallet offer cards say and do. Constructors pick the texts once, from the
 * wallet, its placement and, for a sponsored wallet, whether its app is installed. Taps lead
 * either to the claim service or to DownloadWallet, which logs the placement before opening its
 * URL.
 */
#include "Pelto/UI/Arcade/Cells/WalletOfferControllers.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Claim/ClaimService.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Arcade {

namespace PlacementName = AnalyticsManager::WalletPlacementName;

void WalletOfferController::DownloadWallet() const {
    // Logged first, because opening the URL can take the user out of the app.
    AnalyticsManager::LogWalletDownload(_placement.WalletId, _placementName);
    UtilityPlugin::OpenUrl(_placement.DownloadUrl);
}

// CanClaim can be called in the initialiser list because the base, which holds the wallet, is
// constructed before the members.
ClaimSponsoredWalletController::ClaimSponsoredWalletController(
    Claim::ClaimService& claimService, Claim::WalletData wallet, Claim::WalletPlacementData placement)
    : WalletOfferController(std::move(wallet), std::move(placement), PlacementName::Claim),
      _claimService(claimService),
      _actionButtonLabel(Tr(CanClaim() ? "claim_panel.claim" : "claim_panel.try_it")) {}

void ClaimSponsoredWalletController::ActionButtonTapped() const {
    // Asked again at the tap, so the action follows what is installed at that moment.
    if (CanClaim()) {
        _claimService.ClaimWithWallet(Wallet());
    } else {
        DownloadWallet();
    }
}

std::string RecommendedWalletController::IdLabel() const {
    return Tr(Placement().IdRequired ? "claim_panel.id_required" : "claim_panel.no_id_required");
}

FiatRecommendedWalletController::FiatRecommendedWalletController(
    Claim::WalletData wallet, Claim::WalletPlacementData placement)
    : RecommendedWalletController(std::move(wallet), std::move(placement), PlacementName::FiatRecommended) {
    // Read back through Placement, since the parameter has been moved from by now; Wallet is used
    // below for the same reason.
    const std::string& currency = Placement().Currency;
    _title = Tr("claim_panel.fiat_wallet_title", {{"fiatCurrency", currency}});
    _subtitle = Tr("claim_panel.fiat_wallet_subtitle", {{"fiatCurrency", currency}, {"walletName", Wallet().Name}});
}

BitcoinRecommendedWalletController::BitcoinRecommendedWalletController(
    Claim::WalletData wallet, Claim::WalletPlacementData placement, bool hasRecommendedFiatWallet)
    : RecommendedWalletController(std::move(wallet), std::move(placement), PlacementName::BtcRecommended) {
    _title = Tr("claim_panel.recommended_wallet_title");
    // A fiat recommendation changes the wording here and also turns on the ID badge below. Without
    // one, the default subtitle is used and the badge stays hidden.
    _subtitle = Tr(hasRecommendedFiatWallet ? "claim_panel.recommended_wallet_subtitle"
                                            : "claim_panel.default_recommended_wallet_subtitle",
        {{"walletName", Wallet().Name}});
    _showsIdBadge = hasRecommendedFiatWallet;
}

} // namespace Orvak::Pelto::UI::Arcade
