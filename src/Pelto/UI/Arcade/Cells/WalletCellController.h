#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Claim/Models/WalletData.h"
#include "Pelto/Claim/TransactionObserver.h"

namespace Orvak::Pelto::Claim {
class ClaimService;
class CloudPrizes;
} // namespace Orvak::Pelto::Claim

namespace Orvak::Pelto::Settings {
class CloudSettings;
}

namespace Orvak::Pelto::UI {

/// One wallet in the claim panel's list.
class WalletCellController final {
public:
    WalletCellController(Claim::ClaimService& claimService, Claim::CloudPrizes& cloudPrizes,
        Settings::CloudSettings& cloudSettings, const Claim::WalletData& data);

    void Update(const Claim::WalletData& data);
    void ClaimWithWallet() const;

    [[nodiscard]] const Claim::WalletData& Data() const { return _data; }
    [[nodiscard]] const std::string& WalletId() const { return _data.WalletId; }
    [[nodiscard]] IReadableData<std::string> Name() const { return _name; }
    [[nodiscard]] IReadableData<Engine::Sprite> WalletIcon() const { return _walletIcon; }
    /// Whether there is something to claim, and payouts are online.
    [[nodiscard]] IReadableData<bool> CanClaim() const;
    [[nodiscard]] IReadableData<Claim::TransactionObserver::ClaimState> ProcessingTransactionState() const;
    [[nodiscard]] IReadableData<std::string> LastUsedWalletId() const;
    /// The wallet that a waiting link was made for; empty while none waits.
    [[nodiscard]] IReadableData<std::string> WaitingLinkWalletId() const;

private:
    Claim::WalletData _data;
    Claim::ClaimService& _claimService;
    Claim::CloudPrizes& _cloudPrizes;
    Settings::CloudSettings& _cloudSettings;
    Variable<std::string> _name;
    Variable<Engine::Sprite> _walletIcon;
};

} // namespace Orvak::Pelto::UI
