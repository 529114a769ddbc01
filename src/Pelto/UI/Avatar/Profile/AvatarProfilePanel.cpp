/*
 * Lays out the avatar with its two side buttons, the pages below it and the tab bar in the footer.
 * Build only places the parts and collects references to them. BindContents then gives the
 * renderer, the tab bar and the page stack their controllers, and ties what is visible to whether
 * an avatar is set.
 */
#include "Pelto/UI/Avatar/Profile/AvatarProfilePanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Pages/TabBar.h"
#include "Pelto/UI/Arcade/Pages/TabPageStack.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/InterfaceConstants.h"

namespace Orvak::Pelto::Avatar {
namespace {

namespace Theme = UI::Theme;

constexpr float PortraitSize = 184;

// The tap handler sits on the outer column, so the caption reacts as well as the disc. Its width
// of 64 is the same as that of the slot in Portrait.
Ui::Node RoundAction(const Ui::Node& icon, std::string_view captionKey, std::function<void()> onTap) {
    const Ui::Node disc = Ui::Box{.align = Ui::Align::Center, .children = {icon}}.Size(46).Background(
        {.color = PeltoSwatch::Lighten90, .radius = Theme::Round});
    const Ui::Node caption =
        Ui::Label{.text = Tr(captionKey), .style = Theme::Caption.WithColor(Theme::MutedInk), .fit = true};
    return Ui::Column{.gap = 4, .align = Ui::Align::Center, .children = {disc, caption}}.Width(64).OnTap(
        std::move(onTap));
}

} // namespace

void AvatarProfilePanel::Build() {
    const Engine::ShapeStyle bar{.color = Theme::Surface, .radius = Theme::Round};
    // Blends from clear into the backdrop colour, so that page content fades out at the bottom
    // edge.
    const Ui::Node fadeOut = Ui::Shape{.style = {.color = Colors::Clear, .gradientTo = Theme::Backdrop}}
                                 .Height(Theme::Gutter)
                                 .Dock(Ui::At::Bottom);
    // The maximum width adds two gutters because AvatarPage pads its scroll area by one on either
    // side, which leaves the full MainPanelWidth for the sections.
    BuildPanel({
        .name = "AvatarProfilePanel",
        .background = UI::Arcade::TopGlow(PeltoSwatch::BrandPurple),
        .body =
            Ui::Column{.gap = Theme::Gap, .children = {Portrait(), Ui::Embed(&_tabPageStack).Grow(), fadeOut}}.MaxWidth(
                UI::InterfaceConstants::MainPanelWidth + 2 * Theme::Gutter),
        .footer = Ui::Box{.children = {Ui::Embed(&_tabBar)}}.Background(bar).Padding({4, 0}).Margin({Theme::Gutter, 8}),
    });
}

Ui::Node AvatarProfilePanel::Portrait() {
    // The button's position is read on the tap, not here: the reference is only filled once the
    // row below has been built.
    const auto share = [this] { Controller().ShareAvatarTapped(_shareButton->Position()); };
    const Ui::Node getCubes = RoundAction(Ui::Image{.sprite = Theme::Emblem::Cube}.Size(26), "avatar_profile.get_cubes",
        Call(&AvatarProfilePanelController::GetCubesTapped))
                                  .Ref(&_getCubesButton);
    const Ui::Nodes row{
        // A slot of its own keeps the avatar in the middle where the button is left out.
        Ui::Box{.children = {getCubes}}.Width(64).Ref(&_getCubesSlot),
        UnknownAvatar().Size(PortraitSize).Ref(&_unknownAvatar),
        AvatarPicture(&_avatarRenderer).Size(PortraitSize),
        RoundAction(Theme::Icon("Share"), "avatar_profile.share", share).Ref(&_shareButton),
    };
    return Ui::Row{.justify = Ui::Justify::SpaceEvenly, .children = row};
}

void AvatarProfilePanel::BindContents() {
    _avatarRenderer->Setup(Controller().Renderer());
    // Bar and page stack share one controller, which keeps the highlighted tab and the visible
    // page in step.
    _tabBar->Setup(Controller().TabBar());
    _tabPageStack->Setup(Controller().TabBar());

    const IReadableData<bool> avatarIsSet = Controller().AvatarIsSet();
    // Placeholder and picture follow the same value in opposite ways, so one of them shows at a
    // time.
    BindInactive(_unknownAvatar, avatarIsSet);
    BindActive(_avatarRenderer, avatarIsSet);
    BindActive(_shareButton, avatarIsSet);
    BindActive(_getCubesSlot, avatarIsSet);
    // Needs more than its slot does. With an avatar but no cubes for sale, the slot stays active
    // and empty, still balancing the share button; without an avatar, slot and share button both
    // go.
    BindActive(_getCubesButton, Controller().ShowGetCubes());
}

} // namespace Orvak::Pelto::Avatar
