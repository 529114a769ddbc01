/*
 * Draws the wallet's side of a claim sheet: a coloured wash with the icon behind the contents, and
 * a header with the name, the total and the two corner buttons. The background is filled once from
 * the controller, while the header stays bound to it, so the total and the buttons follow its
 * changes.
 */
#include "Pelto/UI/Sheets/Claim/WalletSheetFrame.h"

#include "Pelto/UI/Arcade/Cells/WalletCell.h"
#include "Pelto/UI/Sheets/Claim/ClaimSheetControllers.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Sheets {

void WalletSheetBackground::Build() {
    const Ui::Nodes layers{
        Ui::Shape{.ref = &_backgroundImage}.Height(150).Dock(Ui::At::Top),
        Arcade::WalletIcon(&_walletIcon, 60).Anchor(Ui::At::Top, {0, ClaimSheetController::IconOverhang}),
    };
    Ui::Build(*this, Ui::Box{.children = layers});
}

void WalletSheetBackground::Setup(const ClaimSheetController& controller) {
    const Color color = controller.Wallet().BackgroundColor;
    // Fades from a little over half strength to nothing in the wallet's own colour. The radius of
    // 24 matches the top corners of the sheet's card.
    _backgroundImage->SetStyle({.color = color.WithAlpha(0.55f), .gradientTo = color.WithAlpha(0), .radius = {24, 0}});
    _walletIcon->SetSprite(controller.Wallet().IconSprite());
}

void WalletSheetHeader::Build() {
    // The icon is 60 high and stands out by 24, so it reaches 36 into the sheet. The top padding
    // of 46 keeps the name 10 units clear of it.
    Ui::Build(*this, Ui::Column{
                         .padding = {Theme::Gutter, 46, Theme::Gutter, 0},
                         .align = Ui::Align::Center,
                         .children =
                             {
                                 Theme::Centered({}, Theme::Heading, &_walletNameLabel),
                                 Theme::Figure(Theme::Emblem::Sats, &_satsTotalLabel, Theme::Display),
                                 Theme::IconButton("Help", Call(&ClaimSheetController::ToggleHelp), &_helpButton)
                                     .Anchor(Ui::At::TopLeft, {8, -8})
                                     .Named("SheetHelp"),
                                 Theme::IconButton("Close", Call(&ClaimSheetController::CloseSheet), &_closeButton)
                                     .Anchor(Ui::At::TopRight, {-8, -8})
                                     .Named("SheetClose"),
                             },
                     });
}

void WalletSheetHeader::Setup(std::shared_ptr<ClaimSheetController> controller) {
    if (!Rebind(std::move(controller))) return;
    _walletNameLabel->SetText(Controller().Wallet().Name);
    Bind(_satsTotalLabel, Controller().TotalUnclaimedSats());
    BindActive(_closeButton, Controller().EnableCloseButton());
    // The help button is there only while the instructions are hidden, so a tap on it opens them,
    // although ToggleHelp itself works both ways.
    BindInactive(_helpButton, Controller().ShowInstructions());
}

} // namespace Orvak::Pelto::UI::Sheets
