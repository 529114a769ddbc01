#pragma once

#include "Pelto/Claim/ClaimService.h"
#include "Pelto/UI/Arcade/Cells/WalletOfferControllers.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The unclaimed satoshis, the wallets that they can go to, and the wallets that the player could install.
class ClaimPanelController final : public PanelControllerBase {
public:
    /// A card that is not offered is null.
    struct WalletChoice {
        Claim::WalletCells supported;
        std::shared_ptr<ClaimSponsoredWalletController> sponsored;
        std::shared_ptr<FiatRecommendedWalletController> fiat;
        std::shared_ptr<BitcoinRecommendedWalletController> bitcoin;
    };

    explicit ClaimPanelController(ArcadeFactoryStack& stack);

    [[nodiscard]] IObservable<std::string> TotalUnclaimedSats() const;
    [[nodiscard]] IObservable<bool> CanWithdrawPrizes() const;
    [[nodiscard]] IObservable<std::string> ExpiryTimeRemaining() const;
    [[nodiscard]] IObservable<bool> PayoutsOnline() const;
    [[nodiscard]] IObservable<std::string> DisabledPayoutsDescription() const;
    // These two tell of a payment that is under way, or of a link that waits for a wallet.
    [[nodiscard]] IObservable<std::string> WalletsTitle() const { return TextByClaimState("_title"); }
    [[nodiscard]] IObservable<std::string> WalletsSubtitle() const { return TextByClaimState("_subtitle"); }
    [[nodiscard]] IReadableData<WalletChoice> Wallets() const { return _wallets; }

    void ViewPrizes() { Stack().OpenPrizesPanel(); }

private:
    [[nodiscard]] IObservable<std::string> TextByClaimState(std::string keySuffix) const;
    [[nodiscard]] std::string WalletName(const std::string& walletId) const;
    void ChooseWallets();
    [[nodiscard]] bool IsOffered(const Claim::WalletData& wallet) const;

    Variable<WalletChoice> _wallets;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
