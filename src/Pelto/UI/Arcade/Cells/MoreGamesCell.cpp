/*
 * Lays out a row for another game and ties its widgets to a `MoreGamesCellController`. `Build`
 * creates the widgets and fills the refs, and `Setup` binds them, so the refs must be filled
 * before the bindings run. From then on the controller's observables drive the texts, the badge
 * and the button.
 */
#include "Pelto/UI/Arcade/Cells/MoreGamesCell.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void MoreGamesCell::Build() {
    const Ui::Nodes texts{
        Ui::Label{.ref = &_titleLabel, .style = Theme::Strong, .maxLines = 1},
        Theme::Figure(Theme::Emblem::Ticket, &_ticketsLabel, Theme::Muted).Ref(&_ticketsContainer),
    };
    // The badge sits on the icon's lower edge, where it leaves the name its whole width.
    const Ui::Node icon = Ui::Image{.ref = &_gameIcon, .radius = Theme::SmallRadius}.Size(52).Plus(
        Theme::Chip(Tr("cross_promotion.new"), Theme::Good).Anchor(Ui::At::Bottom, {0, -8}).Ref(&_newGameBadge));
    const Ui::Nodes parts{
        icon.Margin({0, 0, 0, 6}),
        Ui::Column{.gap = 4, .align = Ui::Align::Start, .children = texts}.Grow(),
        StandardButton({.ref = &_playButton, .small = true, .onTap = Call(&MoreGamesCellController::OpenGame)})
            .MinWidth(72)
            .Named("OpenGame"),
    };
    Ui::Build(*this, Ui::Row{.gap = Theme::Gap, .children = parts}.Padding({0, 4, 0, 4}));
}

void MoreGamesCell::Setup(std::shared_ptr<MoreGamesCellController> controller) {
    // When `Rebind` returns false, the rest is skipped, so nothing is bound a second time.
    if (!Rebind(std::move(controller))) return;
    // The game's id in the object's name tells the rows of the list apart.
    Owner().SetName("MoreGames_" + Controller().GameId());
    Bind(_gameIcon, Controller().GameIcon());
    Bind(_titleLabel, Controller().Name());
    Bind(_ticketsLabel, Controller().TicketsLabelText());
    BindActive(_ticketsContainer, Controller().ShowTicketsPromotion());
    BindActive(_newGameBadge, Controller().IsNewGame());
    // Type and title both derive from whether the game is installed, so the button's look and
    // words change together.
    Watch(Controller().PlayButtonType(),
        [this](ArcadeStandardButton::ButtonType type) { _playButton->ChangeButtonType(type); });
    Bind(_playButton->Label(), Controller().PlayButtonTitle());
}

} // namespace Orvak::Pelto::UI::Arcade
