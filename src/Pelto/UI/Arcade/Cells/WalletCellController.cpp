/*
 * Gives a wallet row its data and its one action. The name and icon are variables that Update
 * refills, while the claim state and wallet ids are passed on from the claim service and the cloud
 * prizes, so that each row follows the same shared source.
 */
#include "Pelto/UI/Arcade/Cells/WalletCellController.h"

#include "Pelto/Claim/ClaimService.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Settings/CloudSettings.h"

namespace Orvak::Pelto::UI {

WalletCellController::WalletCellController(Claim::ClaimService& claimService, Claim::CloudPrizes& cloudPrizes,
    Settings::CloudSettings& cloudSettings, const Claim::WalletData& data)
    : _data(data), _claimService(claimService), _cloudPrizes(cloudPrizes), _cloudSettings(cloudSettings) {
    // _data is already set, but the name and icon get their first values only here.
    Update(data);
}

void WalletCellController::Update(const Claim::WalletData& data) {
    // The whole record is kept, because a later claim hands it to the service.
    _data = data;
    _name.SetValue(data.Name);
    _walletIcon.SetValue(data.IconSprite());
}

void WalletCellController::ClaimWithWallet() const {
    _claimService.ClaimWithWallet(_data);
}

IReadableData<bool> WalletCellController::CanClaim() const {
    // Both must hold: with something to claim but payouts offline, the result is false.
    return MappedReadableData([](bool hasSats, bool online) { return hasSats && online; }, _claimService.CanClaim(),
        _cloudSettings.PayoutsOnline());
}

IReadableData<Claim::TransactionObserver::ClaimState> WalletCellController::ProcessingTransactionState() const {
    return _cloudPrizes.TransactionObserver().ProcessingTransactionState();
}

IReadableData<std::string> WalletCellController::WaitingLinkWalletId() const {
    // The link is reduced to its wallet's id, so the row can compare plain strings.
    return _cloudPrizes.TransactionObserver().CurrentWaitingLink().Map(
        [](const std::optional<Claim::TransactionObserver::WaitingLink>& link) {
            return link ? link->walletId : std::string();
        });
}

IReadableData<std::string> WalletCellController::LastUsedWalletId() const {
    return _claimService.LastUsedWalletId();
}

} // namespace Orvak::Pelto::UI
