/*
 * Builds one wallet row and keeps its claim button and spinner in step with the claim state. Build
 * creates the elements behind the refs, and Setup names the button, binds the name and icon, and
 * merges four of the controller's values into one watch. That watch works out which wallet is on
 * the receiving end and passes it to Refresh, which alone sets the button's state and the spinner.
 */
#include "Pelto/UI/Arcade/Cells/WalletCell.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Components/ProcessingSpinner.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

using ClaimState = Claim::TransactionObserver::ClaimState;

// The corner radius scales with the icon: a size of 44 gives a radius of 11.
Ui::Node WalletIcon(Ui::ImageRef* ref, float size) {
    return Ui::Image{.ref = ref, .radius = size / 4}.Size(size);
}

void WalletCell::Build() {
    // Button and spinner share one centred box, so the spinner turns where the button was once
    // that is painted clear.
    const Ui::Node action = Ui::Box{
        .align = Ui::Align::Center,
        .children =
            {
                StandardButton({.ref = &_claimButton,
                                   .text = Tr("claim_panel.claim"),
                                   .small = true,
                                   .onTap = Call(&WalletCellController::ClaimWithWallet)})
                    .MinWidth(80),
                Ui::Embed<ProcessingSpinner>().Ref(&_spinner),
            },
    };
    const Ui::Nodes parts{
        WalletIcon(&_walletIcon),
        Ui::Label{.ref = &_nameLabel, .style = Theme::Amount, .maxLines = 2}.Grow(),
        action,
    };
    Ui::Build(*this, Theme::Card(Ui::Row{.gap = Theme::Gap, .children = parts}).Padding(Theme::Gap));
}

void WalletCell::Setup(std::shared_ptr<WalletCellController> controller) {
    if (!Rebind(std::move(controller))) return;
    _claimButton->Owner().SetName("Claim_" + Controller().WalletId());
    Bind(_nameLabel, Controller().Name());
    Bind(_walletIcon, Controller().WalletIcon());
    const auto inputs = CombineLatest(Controller().CanClaim(), Controller().ProcessingTransactionState(),
        Controller().LastUsedWalletId(), Controller().WaitingLinkWalletId());
    Watch(inputs.DistinctUntilChanged(),
        [this](bool canClaim, ClaimState state, const std::string& lastUsed, const std::string& waitingLinkWallet) {
            // While a link is waiting or running out, the receiver is the wallet the link was made
            // for, which need not be the one used last. In the other states the last used wallet
            // counts.
            const bool hasLink = state == ClaimState::LinkWaiting || state == ClaimState::LinkRunningOut;
            Refresh(canClaim, state, hasLink ? waitingLinkWallet : lastUsed);
        });
}

void WalletCell::Refresh(bool canClaim, ClaimState state, const std::string& receivingWalletId) {
    using enum ArcadeStandardButton::ButtonState;
    const bool isReceiver = receivingWalletId == Controller().WalletId();
    if (state == ClaimState::LinkWaiting || state == ClaimState::LinkRunningOut) {
        // Only a repeat of the request that made the link gets it again, and another wallet's claim would be refused.
        // A link that no wallet could take in the time left is not offered: its prizes come back when it runs out.
        const bool offered = state == ClaimState::LinkWaiting && canClaim && isReceiver;
        _claimButton->SetState(offered ? Enabled : Disabled);
        _spinner->SetActive(false);
        return;
    }
    // The link states have returned above, so whatever is left besides NoState counts as a payment
    // under way.
    const bool paying = state != ClaimState::NoState;
    const bool receiving = paying && isReceiver;
    // Receiving is tested first, so the receiver's button gives way to the spinner even while
    // canClaim is true. The other rows are disabled during a payment, and without one canClaim
    // decides.
    _claimButton->SetState(receiving ? Invisible : canClaim && !paying ? Enabled : Disabled);
    _spinner->SetActive(receiving);
}

} // namespace Orvak::Pelto::UI::Arcade
