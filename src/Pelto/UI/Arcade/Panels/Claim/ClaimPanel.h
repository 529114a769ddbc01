/*
 * Declares the claim view, which holds references to its widgets and takes what it shows from
 * ClaimPanelController.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/WalletCell.h"
#include "Pelto/UI/Arcade/Cells/WalletOfferCards.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Claim/ClaimPanelController.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

class ClaimPanel final : public Panel<ClaimPanelController> {
private:
    void Build() override;
    void BindContents() override;
    [[nodiscard]] Ui::Node Summary();
    [[nodiscard]] Ui::Node InstalledWallets();
    void ShowWallets(const ClaimPanelController::WalletChoice& choice);

    Ui::LabelRef _totalSatsLabel;
    Ui::ObjectRef _expiry;
    Ui::LabelRef _expiryLabel;
    Ui::ObjectRef _offlinePayouts;
    Ui::LabelRef _offlinePayoutsLabel;
    // ShowWallets switches this and _noWalletContainer as a pair: one is active when the other is
    // not.
    Ui::ObjectRef _lightningWalletsContainer;
    Ui::LabelRef _walletsTitle;
    Ui::LabelRef _walletsSubtitle;
    CellList<WalletCell> _walletCells;
    Ui::ObjectRef _noWalletContainer;
    Engine::Handle<ClaimSponsoredWallet> _sponsoredWallet;
    Engine::Handle<RecommendedWallet> _fiatWallet;
    // Not hidden again once shown, unlike the two cards above, which follow each new choice.
    Engine::Handle<RecommendedWallet> _bitcoinWallet;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
