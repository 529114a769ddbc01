/*
 * Lays out the avatar slot machine's panel and connects it to its controller. Build puts the
 * cabinet in the body and the spin controls in a footer wrapped by the fader, filling the refs
 * that BindContents later binds to the controller's observable values. Taps go the other way, as
 * calls to PerformSpin and OpenRulesAndOdds. Update also passes frame time to the controller's
 * fade animation, so the controller can start and reverse the fade without a frame loop of its
 * own.
 */
#include "Pelto/UI/Avatar/SlotMachine/AvatarSlotMachinePanel.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Animation/InteractableContentsFader.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Avatar/SlotMachine/SlotMachineCabinet.h"

namespace Orvak::Pelto::Avatar {

namespace Theme = UI::Theme;

void AvatarSlotMachinePanel::Build() {
    BuildPanel({
        .name = "AvatarSlotMachinePanel",
        .background = Ui::Shape{.style = {.color = PeltoSwatch::IndigoDark70, .gradientTo = Theme::Backdrop}},
        .body = Ui::Embed(&_cabinet),
        .footer = Controls().With(&_controls),
    });
}

Ui::Node AvatarSlotMachinePanel::Controls() {
    const Engine::ShapeStyle priceLook{.color = PeltoSwatch::Darken70, .radius = Theme::Round};
    // Both refs in here get their text in BindContents. The price sits in its own pill with its
    // own ref, so that it can be hidden without touching the spin label.
    const Ui::Nodes buttonContents{
        Ui::Label{.ref = &_spinLabel, .style = Theme::Heading.WithSize(20)},
        Theme::Figure(Theme::Emblem::Cube, &_spinAmountLabel).Padding({8, 4, 12, 4}).Background(priceLook).Ref(&_price),
    };
    const Ui::Button spinButton{
        .ref = &_spinButton,
        .onTap = Call(&AvatarSlotMachinePanelController::PerformSpin),
        .style = {.radius = Theme::Round},
        .gap = Theme::Gap,
        .children = buttonContents,
    };
    const Ui::Node rulesButton = Theme::Button({
        .text = Tr("avatar_odds.rules_odds_title"),
        .kind = Theme::ButtonKind::Quiet,
        .small = true,
        .onTap = Call(&AvatarSlotMachinePanelController::OpenRulesAndOdds),
    });
    const Ui::Nodes rows{
        Theme::Centered({}, Theme::Strong.WithSize(16), &_descriptionLabel),
        Theme::Centered({}, Theme::Strong.WithSize(14).WithColor(PeltoSwatch::BrandYellow), &_spinsRemainingLabel)
            .Height(24),
        spinButton.Size(280, 54).Named("SpinButton"),
        rulesButton,
    };
    return Ui::Column{.padding = {Theme::Gutter, Theme::Gap, Theme::Gutter, 4},
        .gap = 4,
        .align = Ui::Align::Center,
        .children = rows};
    // The analyser cannot follow the release of the tap actions inside the buttons' designated initialisers.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void AvatarSlotMachinePanel::BindContents() {
    _cabinet->Setup(Controller().Preview(), Controller().Reels());
    _controls->Setup(Controller().SpinFader());
    Bind(_descriptionLabel, Controller().SpinDescriptionText());
    Bind(_spinsRemainingLabel, Controller().SpinsRemainingText());
    Bind(_spinLabel, Controller().SpinButtonText());
    Bind(_spinAmountLabel, Controller().SpinAmount());

    // Colour and price follow one rule, so they are set together. With free spins, or on a visit
    // that began without an avatar, the button is blue and shows no price. Otherwise it is pink,
    // and the pill appears once the price text is no longer empty.
    const auto showCost = [this](bool hasFreeSpins, bool avatarWasNull, const std::string& price) {
        const bool isFree = hasFreeSpins || avatarWasNull;
        _spinButton->SetColor(isFree ? PeltoSwatch::BrandBlue : PeltoSwatch::BrandPink);
        _price->SetActive(!isFree && !price.empty());
    };
    Watch(
        CombineLatest(Controller().HasFreeSpins(), Controller().AvatarWasNull(), Controller().SpinAmount()), showCost);
}

void AvatarSlotMachinePanel::Update() {
    Panel::Update();
    // The base update runs first. A frame may come while no controller is bound, hence the check.
    if (HasController()) Controller().SpinFadeAnimation().Update(Engine::Time::Delta());
}

} // namespace Orvak::Pelto::Avatar
