/*
 * Draws the player and the opponent side by side, with a round versus badge between their
 * portraits. Both sides come from the same Describe, which ties the avatar and name refs of its
 * Side to the layout. Setup then connects those refs to a DuelistsController, so it can only run
 * after Build.
 */
#include "Pelto/UI/Arcade/Panels/Duels/Duelists.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelistsController.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

constexpr float PortraitSize = 132;
constexpr float BadgeSize = 48;

} // namespace

Ui::Node Duelists::Side::Describe() {
    const Engine::ShapeStyle frame{
        .color = PeltoSwatch::Lighten80, .radius = 21, .shadow = {PeltoSwatch::Darken60, {0, -6}, 16}};
    // The silhouette is a fixed part of the portrait, so there is something to see before an
    // avatar is set.
    const Ui::Box portrait{.padding = 3, .children = {Avatar::UnknownAvatar(), Avatar::AvatarPicture(&avatar)}};
    // Names are shown literally, with markup off, so that characters in a player's id cannot
    // change the formatting.
    const Ui::Label label{
        .ref = &name, .style = Theme::Amount, .align = Ui::TextAlign::Center, .fit = true, .markup = false};
    const Ui::Nodes parts{portrait.Size(PortraitSize).Background(frame).AlignSelf(Ui::Align::Center), label.Height(22)};
    return Ui::Column{.gap = 10, .children = parts};
}

void Duelists::Build() {
    const Engine::ShapeStyle disc{.color = PeltoSwatch::YellowLight40,
        .gradientTo = PeltoSwatch::BrandOrange,
        .radius = Theme::Round,
        .shadow = {PeltoSwatch::Darken60, {0, -3}, 8}};
    const Ui::Label letters{.text = Tr("duel_start.versus"), .style = Theme::Heading.WithColor(Theme::Backdrop)};
    const Ui::Node badge = Ui::Box{.align = Ui::Align::Center, .children = {letters}}.Size(BadgeSize).Background(disc);
    const Ui::Grid sides{
        .gap = Theme::Gap, .children = {_player.Describe().Named("Player"), _opponent.Describe().Named("Opponent")}};
    // The offset centres the badge on the portraits and not on the whole side, which also has a
    // name below. With sizes of 48 and 132 it is (48 - 132) / 2 = -42, half of the height that the
    // badge leaves free.
    Ui::Build(*this,
        Ui::Box{.children = {sides, badge.Anchor(Ui::At::Top, {0, (BadgeSize - PortraitSize) / 2})}}.Margin({0, 20}));
}

void Duelists::Setup(const DuelistsController& controller) {
    _player.avatar->Setup(controller.PlayerAvatarRendererController());
    _opponent.avatar->Setup(controller.OpponentAvatarRendererController());
    // Names are bound and not just written, because the opponent's name changes while the start
    // panel is open.
    Bind(_player.name, controller.PlayerName());
    Bind(_opponent.name, controller.OpponentName());
}

} // namespace Orvak::Pelto::UI::Arcade
