/*
 * Lays out the menu button and three pills in a row and binds them to the balances' controller.
 * Build fills the refs that Setup then binds, so the nodes must exist first. Taps go back to the
 * controller, which turns them into triggers. On the home panel a progress value also drives the
 * icon, the prize dot and the colours of the pills together.
 */
#include "Pelto/UI/Arcade/Headers/RegisteredHeaderComponent.h"

#include "Pelto/UI/Arcade/Components/NavigationIcon.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

using Balances = RegisteredHeaderComponentController;

void RegisteredHeaderComponent::Build() {
    const Ui::Node notification = Ui::Shape{.style = {.color = Theme::Bad, .radius = Theme::Round}};
    const Ui::Node menu = Ui::Box{
        .align = Ui::Align::Center,
        .children =
            {
                Ui::Embed(&_navigationIcon),
                notification.Size(10)
                    .Anchor(Ui::At::TopRight, {-6, -8})
                    .Ref(&_prizeNotification)
                    .Named("PrizeNotification"),
            },
    };
    // The spacer takes the free width, which leaves the menu button at the left and pushes the
    // pills to the right.
    const Ui::Nodes children{
        menu.Size(44).OnTap(Call(&Balances::MenuButtonTapped)).Named("MenuButton"),
        Ui::Spacer(),
        BuildPill(_cubes, "Cubes", Theme::Cubes, Call(&Balances::CubesPillTapped)),
        BuildPill(_tickets, "Tickets", Theme::Tickets, Call(&Balances::TicketsPillTapped)),
        BuildPill(_sats, "Sats", Theme::Sats, Call(&Balances::SatsPillTapped)),
    };
    Ui::Build(*this,
        Ui::Row{.padding = {Theme::SmallGap, 0, Theme::Gutter, 0}, .gap = Theme::SmallGap, .children = children});
}

// The node holds pointers to the fields of `pill` and fills them when it is built, so `pill` has
// to be a member and not a temporary. `name` serves twice: "Cubes" picks the icon's sprite and
// names the object "CubesPill".
Ui::Node RegisteredHeaderComponent::BuildPill(
    Pill& pill, const std::string& name, Color brandColor, std::function<void()> onTap) {
    // Kept for SetColorProgress, which mixes the icon's colour from it at each step.
    pill.brandColor = brandColor;
    const Ui::Node row = Ui::Row{
        .padding = {10, 0, 12, 0},
        .gap = Theme::SmallGap,
        .children =
            {
                Ui::Shape{.style = {.color = Theme::Hairline, .radius = Theme::Round}}.Fill().Opacity(0).Ref(
                    &pill.background),
                Ui::Image{.ref = &pill.icon, .sprite = Theme::IconSprite(name)}.Size(20),
                Ui::Label{.ref = &pill.label, .style = Theme::Strong, .fit = true},
            },
    };
    return row.Height(34).Ref(&pill.root).OnTap(std::move(onTap)).Named(name + "Pill");
}

void RegisteredHeaderComponent::Setup(std::shared_ptr<Balances> controller) {
    if (!Rebind(std::move(controller))) return;
    BindOpacity(Ui::ObjectRef(&Owner()), Controller().Fade());
    BindActive(_prizeNotification, Controller().ShowPrizeNotification());
    Bind(_sats.label, Controller().SatsText());
    Bind(_tickets.label, Controller().TicketsText());
    Bind(_cubes.label, Controller().CubesText());
    // Hides the pill's root and not just its label, so that the icon and the background go with
    // it.
    BindActive(_cubes.root, Controller().HasCubes());
}

void RegisteredHeaderComponent::SetupForHome(
    const std::shared_ptr<HomeRegisteredHeaderComponentController>& controller) {
    Setup(controller);
    // Asks `controller` and not Controller(), which is typed as the base and has no such progress.
    // The clamp keeps the opacities and the colour mix within 0 to 1.
    Watch(controller->ContentColorProgress(), [this](float progress) { SetColorProgress(Clamp01(progress)); });
}

// At 0 the pills are ink-coloured without a background and the prize dot is full. At 0.25 the dot
// is at 0.75, the backgrounds are at 0.25 and the icons are a quarter of the way to their brand
// colours. At 1 the dot is gone.
void RegisteredHeaderComponent::SetColorProgress(float progress) {
    _navigationIcon->SetProgress(progress);
    _prizeNotification->Element()->SetOpacity(1 - progress);
    for (const Pill* pill : {&_cubes, &_tickets, &_sats}) {
        pill->icon->SetColor(Lerp(Theme::Ink, pill->brandColor, progress));
        pill->background->SetOpacity(progress);
    }
}

} // namespace Orvak::Pelto::UI::Arcade
