/*
 * Offers a spin at the avatar slot machine in a celebration popup. `Build` lays out the fixed
 * texts, the picture and one button, whose tap goes to the controller, and `Setup` connects the
 * controller to the shared celebration parts.
 */
#include "Pelto/UI/Interstitials/AvatarSpinInterstitial.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Arcade/ArcadePanelType.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {

void InterstitialAvatarSpinController::SpinButtonTapped() {
    // The panel is requested first and the popup closed after it, so a tap on the button does
    // both.
    PeltoSDK::Instance().OpenOrvakPanel(Arcade::ArcadePanelType::AvatarSlotMachine);
    CloseInterstitial();
}

void InterstitialAvatarSpinPopup::Build() {
    const Ui::Node spin = Theme::Button({
        .text = Tr("interstitial.avatar_spin.spin"),
        .kind = Theme::ButtonKind::Premium,
        .onTap = Call(&InterstitialAvatarSpinController::SpinButtonTapped),
    });
    // The texts never depend on the controller, so they are set here and `Setup` has none to fill
    // in.
    BuildCelebration({
        .name = "AvatarSpinInterstitial",
        .glow = Theme::Tickets,
        .picture = Ui::Image{.sprite = "Images/Interstitials/SlotMachine"}.Width(250),
        .texts =
            {
                Theme::Centered(Tr("interstitial.avatar_spin.title"), Theme::Title.WithSize(28)),
                Theme::Centered(Tr("interstitial.avatar_spin.description"), Theme::Muted.WithSize(16)),
            },
        .buttons = {spin},
    });
}

void InterstitialAvatarSpinPopup::Setup(std::shared_ptr<InterstitialAvatarSpinController> controller) {
    // The celebration is bound only if `Rebind` reports true; otherwise the bindings stay as they
    // are.
    if (Rebind(std::move(controller))) BindCelebration(Controller());
}

} // namespace Orvak::Pelto::UI::Interstitials
