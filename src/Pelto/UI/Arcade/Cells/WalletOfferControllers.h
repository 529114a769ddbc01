/*
 * Declares the controllers behind the wallet offer cards. The common base owns the wallet and its
 * placement and handles downloads; one branch adds claiming for a sponsored wallet, the other adds
 * a title, a subtitle and an ID badge for recommendations. The views only read the finished texts
 * and forward taps.
 */
#pragma once

#include "Pelto/Claim/Models/WalletData.h"

namespace Orvak::Pelto::Claim {
// A forward declaration is enough, as only a reference to it is held.
class ClaimService;
}

namespace Orvak::Pelto::UI::Arcade {

/// A card that suggests installing a wallet. Its texts are fixed when it is built.
class WalletOfferController {
public:
    [[nodiscard]] const Claim::WalletData& Wallet() const { return _wallet; }
    void DownloadWallet() const;

protected:
    /// `placementName` says in analytics which card was tapped.
    WalletOfferController(Claim::WalletData wallet, Claim::WalletPlacementData placement, const char* placementName)
        : _wallet(std::move(wallet)), _placement(std::move(placement)), _placementName(placementName) {}

    // Kept from the views: they see the wallet, while derived controllers turn the placement into
    // texts.
    [[nodiscard]] const Claim::WalletPlacementData& Placement() const { return _placement; }

private:
    Claim::WalletData _wallet;
    Claim::WalletPlacementData _placement;
    // Only the pointer is stored, so the string must outlive the controller, as a constant does.
    const char* _placementName;
};

class ClaimSponsoredWalletController final : public WalletOfferController {
public:
    ClaimSponsoredWalletController(
        Claim::ClaimService& claimService, Claim::WalletData wallet, Claim::WalletPlacementData placement);

    /// Whether the wallet's app is on the device now.
    [[nodiscard]] bool CanClaim() const { return Wallet().CanOpenUrlScheme(Wallet().ActiveWalletType); }
    [[nodiscard]] const std::string& ActionButtonLabel() const { return _actionButtonLabel; }
    void ActionButtonTapped() const;

private:
    // Not owned: the service has to outlive this controller.
    Claim::ClaimService& _claimService;
    std::string _actionButtonLabel;
};

// Views work with this type alone and cannot tell which recommendation they show. The derived
// constructors supply the difference.
class RecommendedWalletController : public WalletOfferController {
public:
    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] const std::string& Subtitle() const { return _subtitle; }
    [[nodiscard]] std::string IdLabel() const;
    [[nodiscard]] bool ShowsIdBadge() const { return _showsIdBadge; }

protected:
    using WalletOfferController::WalletOfferController;

    // Empty after the base constructor; each derived constructor fills both texts in its body,
    // where Wallet and Placement are ready to read.
    std::string _title;
    std::string _subtitle;
    // The fiat controller leaves this at true, and the bitcoin one overwrites it.
    bool _showsIdBadge = true;
};

class FiatRecommendedWalletController final : public RecommendedWalletController {
public:
    FiatRecommendedWalletController(Claim::WalletData wallet, Claim::WalletPlacementData placement);
};

class BitcoinRecommendedWalletController final : public RecommendedWalletController {
public:
    BitcoinRecommendedWalletController(
        Claim::WalletData wallet, Claim::WalletPlacementData placement, bool hasRecommendedFiatWallet);
};

} // namespace Orvak::Pelto::UI::Arcade
