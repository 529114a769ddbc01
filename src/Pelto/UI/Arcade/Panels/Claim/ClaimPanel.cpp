/*
 * Lays out the claim panel and keeps it in step with its controller. Build creates the widgets and
 * fills the member references that BindContents then ties to the controller's streams, so the
 * layout has to exist before the bindings. Texts and simple visibility flags are bound one to one,
 * while the wallet choice arrives as a single value that ShowWallets spreads over the wallet list,
 * the no-wallet row and the three offer cards.
 */
#include "Pelto/UI/Arcade/Panels/Claim/ClaimPanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Components/SatsHero.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

void ClaimPanel::Build() {
    const Ui::Node noWallet = Theme::MenuRow({.icon = "Wallet",
        .color = Theme::Sats,
        .title = Tr("claim_panel.no_wallet_title"),
        .subtitle = Tr("claim_panel.no_wallet_subtitle")});
    const Ui::Node prizes = Theme::MenuRow({.icon = "Trophy",
        .color = Theme::Sats,
        .title = Tr("claim_panel.view_prizes"),
        .onTap = Call(&ClaimPanelController::ViewPrizes)});
    // The bitcoin card is the one built hidden, because ShowWallets only ever turns it on;
    // otherwise an unfilled card would show until the first recommendation.
    BuildPanel({
        .name = "ClaimPanel",
        .background = TopGlow(PeltoSwatch::BrandBlue),
        .contents =
            {
                Summary(),
                OfflinePayoutsNotice(&_offlinePayoutsLabel).Ref(&_offlinePayouts),
                prizes.Named("ViewPrizes"),
                InstalledWallets().Ref(&_lightningWalletsContainer),
                noWallet.Ref(&_noWalletContainer).Named("NoWallet"),
                Ui::Embed(&_sponsoredWallet).Named("SponsoredWallet"),
                Ui::Embed(&_fiatWallet).Named("FiatWallet"),
                Ui::Embed(&_bitcoinWallet).Hidden().Named("BitcoinWallet"),
            },
    });
}

Ui::Node ClaimPanel::Summary() {
    return Ui::Column{
        .padding = {0, 0, 0, Theme::SmallGap},
        .gap = Theme::Gap,
        .align = Ui::Align::Center,
        .children =
            {
                SatsHero("Images/Pelto/Art/Wallet", &_totalSatsLabel, Tr("claim_panel.unclaimed_sats")),
                CountdownPill(&_expiryLabel, Tr("claim_panel.expires_in")).Ref(&_expiry),
            },
    };
}

// Build takes the reference to this whole column, so hiding it removes the heading together with
// the cells.
Ui::Node ClaimPanel::InstalledWallets() {
    return Ui::Column{
        .gap = Theme::Gap,
        .children =
            {
                SectionHeading(&_walletsTitle, &_walletsSubtitle),
                _walletCells.In(Ui::Column{.gap = 8}),
            },
    };
}

void ClaimPanel::BindContents() {
    Bind(_totalSatsLabel, Controller().TotalUnclaimedSats().DistinctUntilChanged());
    BindActive(_expiry, Controller().CanWithdrawPrizes().DistinctUntilChanged());
    Bind(_expiryLabel, Controller().ExpiryTimeRemaining());
    // The flag is inverted here: the notice is hidden while payouts are online and shown while
    // they are not.
    BindInactive(_offlinePayouts, Controller().PayoutsOnline());
    Bind(_offlinePayoutsLabel, Controller().DisabledPayoutsDescription());
    Bind(_walletsTitle, Controller().WalletsTitle());
    Bind(_walletsSubtitle, Controller().WalletsSubtitle());
    Watch(Controller().Wallets(), [this](const ClaimPanelController::WalletChoice& choice) { ShowWallets(choice); });
}

// With two supported wallets the list shows and the no-wallet row hides; with none it is the other
// way round, so one of the two is visible after each call.
void ClaimPanel::ShowWallets(const ClaimPanelController::WalletChoice& choice) {
    // A null controller hides the card but is still passed to Setup, so a card given to this
    // helper has to accept null.
    const auto show = [](const auto& card, const auto& controller) {
        card->Owner().SetActive(controller != nullptr);
        card->Setup(controller);
    };
    _lightningWalletsContainer->SetActive(!choice.supported.empty());
    _noWalletContainer->SetActive(choice.supported.empty());
    _walletCells.Show(choice.supported);
    show(_sponsoredWallet, choice.sponsored);
    show(_fiatWallet, choice.fiat);
    // Once there has been a bitcoin recommendation, the last one stays.
    if (choice.bitcoin) show(_bitcoinWallet, choice.bitcoin);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
