#pragma once

#include "Pelto/UI/Arcade/Cells/WalletCellController.h"
#include "Pelto/UI/Arcade/Components/ArcadeStandardButton.h"

namespace Orvak::Pelto::UI::Arcade {

/// A wallet's icon, rounded like an app's.
Ui::Node WalletIcon(Ui::ImageRef* ref, float size = 44);

/// A wallet that prizes can be claimed to. While a payment is under way, the one that receives it shows a spinner;
/// while a link waits for a wallet, only the one that it was made for can claim, which opens the link again.
class WalletCell final : public ControllerView<WalletCellController> {
public:
    void Setup(std::shared_ptr<WalletCellController> controller);

private:
    void Build() override;
    void Refresh(bool canClaim, Claim::TransactionObserver::ClaimState state, const std::string& receivingWalletId);

    Ui::ImageRef _walletIcon;
    Ui::LabelRef _nameLabel;
    StandardButtonRef _claimButton;
    Ui::ObjectRef _spinner;
};

} // namespace Orvak::Pelto::UI::Arcade
