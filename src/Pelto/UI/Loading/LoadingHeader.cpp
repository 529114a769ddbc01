/*
 * Lays out a loading panel: the game's logo in the free space, and below it a card with the game's
 * icon on its upper edge. Above builds the nodes and gives them the addresses of this header's two
 * image refs. Setup then sets the sprites through those refs, so it must come after the nodes are
 * built, and the header must not move in between.
 */
#include "Pelto/UI/Loading/LoadingHeader.h"

#include "Pelto/UI/InterfaceConstants.h"
#include "Pelto/UI/Loading/LoadingHeaderController.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {
namespace {

constexpr float IconSize = 64;
constexpr float IconRadius = 15;
constexpr float IconRim = 4;
constexpr float CardPadding = 20;

} // namespace

Ui::Node TitleLogo(Ui::ImageRef* ref) {
    const Ui::Node logo = Ui::Image{.ref = ref}.MaxWidth(InterfaceConstants::MainPanelWidth).Fill().Named("GameLogo");
    return Ui::Box{.children = {logo.Margin(Theme::Gap)}};
}

Ui::Node LoadingHeader::Above(const Ui::Nodes& content) {
    const Ui::Node icon = Ui::Image{.ref = &_icon, .radius = IconRadius}.Size(IconSize);
    // The outer radius is 15 + 4 = 19, so the rim's curve runs parallel to the icon's.
    const Ui::Node seal = Ui::Box{.padding = IconRim, .children = {icon}}
                              .Background({.color = Theme::Surface, .radius = IconRadius + IconRim})
                              .Anchor(Ui::At::Top, {0, IconSize / 2});
    // Half the icon, 32, lies over the card, so the content starts that much lower plus a gutter.
    // The gap of 32 in the outer column leaves room for the other half.
    const Insets padding{CardPadding, IconSize / 2 + Theme::Gutter, CardPadding, CardPadding};
    const Ui::Node card = Ui::Column{.padding = padding, .gap = Theme::Gap, .children = content}
                              .MaxWidth(InterfaceConstants::MainPanelWidth)
                              .Background(Theme::DialogLook)
                              .Plus(seal);
    return Ui::Column{.padding = Theme::Gutter, .gap = IconSize / 2, .children = {TitleLogo(&_logo).Grow(), card}};
}

void LoadingHeader::Setup(const LoadingHeaderController& controller) {
    _logo->SetSprite(controller.GameTitleLogo());
    _icon->SetSprite(controller.GameIcon());
}

} // namespace Orvak::Pelto::UI
