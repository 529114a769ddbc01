/*
 * Builds the sign-in screen: a header above the titles, one button for each provider and the legal
 * texts. `Build` leaves the privacy label empty, and `Setup` fills it and the header once a
 * controller is bound. Taps go to that controller, which runs the sign-in.
 */
#include "Pelto/UI/SignIn/SignInPanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/SignIn/SignInController.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {

using Auth::SignInProvider;

void SignInPanel::Build() {
    using enum SignInProvider::Type;
    // The privacy label starts without text because its wording needs the game's name, which comes
    // from the controller. Its reference is kept for `Setup`.
    const Ui::Nodes legal{
        Theme::Centered({}, Theme::Caption.WithColor(Theme::MutedInk), &_privacyLabel)
            .Padding({0, Theme::SmallGap})
            .OnTap(Call(&SignInController::OnPrivacyPolicyClick))
            .Named("PrivacyPolicyLink"),
        Theme::Centered(PeltoStrings::PrizeLegalText(), Theme::Caption),
    };
    // The Apple button is always part of the tree and is hidden while `AllowAppleSignIn` is false.
    const Ui::Nodes content{
        Theme::Centered(Tr("sign_in_panel.title"), Theme::Title),
        Theme::Centered(Tr("sign_in_panel.subtitle"), Theme::Muted).Margin({0, 0, 0, Theme::SmallGap}),
        ProviderButton(Apple, Theme::Backdrop, Theme::Ink).Hidden(!SignInController::AllowAppleSignIn),
        ProviderButton(Google, Theme::Ink, Theme::Surface),
        ProviderButton(Twitter, Theme::Accent, Theme::Ink),
        Ui::Column{.children = legal},
    };
    Ui::Build(*this, _header.Above(content));
}

// The round initial swaps the two colours, so it stands out from the button. A display name of
// "Google" would give the initial "G" and an object named "GoogleButton". The initial is the
// name's first byte, which suits names that begin with an ASCII letter.
Ui::Node SignInPanel::ProviderButton(SignInProvider::Type provider, Color fill, Color ink) {
    const std::string name(SignInProvider::DisplayName(provider));
    const Ui::Node initial =
        Ui::Label{.text = name.substr(0, 1), .style = Theme::Heading.WithColor(fill), .align = Ui::TextAlign::Center}
            .Size(32)
            .Background({.color = ink, .radius = Theme::Round})
            .Anchor(Ui::At::Left, {8, 0});
    const Ui::Label label{
        .text = Tr("sign_in_panel.sign_in_with", {{"provider", name}}), .style = Theme::Amount.WithColor(ink)};
    const Ui::Button button{
        .onTap = [this, provider] { Controller().RunSignInWithProviderJob(provider); },
        .style = {.color = fill, .radius = Theme::Round},
        .children = {initial, label},
    };
    return button.Height(Theme::ButtonHeight).Named(name + "Button");
}

void SignInPanel::Setup(std::shared_ptr<SignInController> controller) {
    // When `Rebind` returns false, the header and the privacy text stay as they are.
    if (!Rebind(std::move(controller))) return;
    _header.Setup(Controller().LoadingHeaderController());
    _privacyLabel->SetText(PeltoStrings::PrivacyText(Controller().GameName()));
}

} // namespace Orvak::Pelto::UI
