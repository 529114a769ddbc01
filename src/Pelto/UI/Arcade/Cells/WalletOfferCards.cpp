/*
 * Lays out the two kinds of card that offer a wallet: a sponsored one, and a recommended one under
 * a heading. Both use OfferRow for the icon, name, detail line and button, and WalletLook for the
 * background. Build creates the elements with placeholder looks and empty labels, and Setup then
 * copies the texts, icon and colours from the controller once, without watching for changes.
 */
#include "Pelto/UI/Arcade/Cells/WalletOfferCards.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Cells/WalletCell.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

/// A card that starts in a wallet's colour, toned down so that white text reads on any.
Engine::ShapeStyle WalletLook(Color color) {
    // The left edge is 45% of the way from the surface colour to the wallet's: a channel of 0.2 on
    // the surface and 1.0 in the wallet's colour gives 0.56. It fades to the plain surface on the
    // right.
    return {.color = Lerp(Theme::Surface, color, 0.45f),
        .gradientTo = Theme::Surface,
        .gradientDirection = Engine::GradientDirection::Right,
        .radius = Theme::Radius};
}

// The caller supplies what differs: `detail` goes under the name, as a tagline or a badge. The
// text column grows, which pushes the button to the far end, and the button keeps a width of at
// least 80 however short its text is.
Ui::Node OfferRow(Ui::ImageRef* icon, Ui::LabelRef* name, const Ui::Node& detail, const Ui::Node& button) {
    const Ui::Nodes texts{Ui::Label{.ref = name, .style = Theme::Amount, .maxLines = 2}, detail};
    return Ui::Row{
        .padding = Theme::Gap,
        .gap = Theme::Gap,
        .children =
            {
                WalletIcon(icon),
                Ui::Column{.gap = 4, .align = Ui::Align::Start, .children = texts}.Grow(),
                button.MinWidth(80),
            },
    };
}

} // namespace

void ClaimSponsoredWallet::Build() {
    const Ui::Node tagline =
        Ui::Label{.text = Tr("claim_panel.kyc_sponsor_tagline"), .style = Theme::Muted.WithSize(12)};
    // The button gets no text here, only a label ref, because the wording depends on the
    // controller.
    const Ui::Node button = Theme::Button({.label = &_actionButtonLabel,
        .small = true,
        .onTap = Call(&ClaimSponsoredWalletController::ActionButtonTapped)});
    Ui::Build(*this, OfferRow(&_walletIcon, &_nameLabel, tagline, button).Background(Theme::CardLook, &_background));
}

void ClaimSponsoredWallet::Setup(std::shared_ptr<ClaimSponsoredWalletController> controller) {
    if (!Rebind(std::move(controller))) return;
    // Replaces the neutral CardLook from Build, now that the wallet and its colour are known.
    _background->SetStyle(WalletLook(Controller().Wallet().BackgroundColor));
    _walletIcon->SetSprite(Controller().Wallet().IconSprite());
    _nameLabel->SetText(Controller().Wallet().Name);
    _actionButtonLabel->SetText(Controller().ActionButtonLabel());
}

void RecommendedWallet::Build() {
    // Two refs reach into the chip: _idLabel to fill in its text, and _idBadge to show or hide it
    // as a whole.
    const Ui::Node badge = Theme::Chip({}, PeltoSwatch::Lighten80, &_idLabel).Ref(&_idBadge);
    const Ui::Node button = StandardButton({.text = Tr("claim_panel.download"),
                                               .type = ArcadeStandardButton::ButtonType::Secondary,
                                               .small = true,
                                               .onTap = Call(&RecommendedWalletController::DownloadWallet)})
                                .Named("Download");
    Ui::Build(
        *this, Ui::Column{
                   .gap = Theme::Gap,
                   .children =
                       {
                           SectionHeading(&_titleLabel, &_subtitleLabel),
                           OfferRow(&_walletIcon, &_nameLabel, badge, button).Background(Theme::CardLook, &_background),
                       },
               });
}

void RecommendedWallet::Setup(std::shared_ptr<RecommendedWalletController> controller) {
    if (!Rebind(std::move(controller))) return;
    _titleLabel->SetText(Controller().Title());
    _subtitleLabel->SetText(Controller().Subtitle());
    _background->SetStyle(WalletLook(Controller().Wallet().BackgroundColor));
    _walletIcon->SetSprite(Controller().Wallet().IconSprite());
    _nameLabel->SetText(Controller().Wallet().Name);
    // The whole chip is switched, not just its label, since hiding the text alone would leave an
    // empty pill.
    _idBadge->SetActive(Controller().ShowsIdBadge());
    _idLabel->SetText(Controller().IdLabel());
}

} // namespace Orvak::Pelto::UI::Arcade
