/*
 * Draws one player's row on a league board: position, avatar, name, score and attempt grid. Build
 * creates the optional parts up front, and Setup switches them on or off from the controller's row
 * data. That data is read once per Setup; the palette icon alone is bound to an observable, and
 * the avatar picture has its own controller.
 */
#include "Pelto/UI/Arcade/Cells/League/LeagueLeaderboardPlayerCell.h"

#include "Pelto/UI/Arcade/Cells/League/LeagueLook.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

using Row = LeagueLeaderboardPlayerCellController;

// Size of the attempt grid and of the lock icon that takes its place.
constexpr float GridSize = 28;

} // namespace

void LeagueLeaderboardPlayerCell::Build() {
    const Ui::Node lock = Theme::Icon("Lock", PeltoSwatch::Grey60, GridSize).Padding(5);
    const Ui::Nodes row{
        Ui::Shape{.style = {.color = Theme::Hairline, .radius = Theme::SmallRadius}}
            .Fill()
            .Ref(&_highlight)
            .Named("OwnRow"),
        Ui::Image{.ref = &_positionIcon}.Size(16).Margin({0, 0, -6, 0}),
        Theme::Centered({}, Theme::Strong, &_positionLabel).Width(22),
        BuildAvatar(),
        BuildName().Grow(),
        Ui::Label{.ref = &_scoreLabel, .style = Theme::Strong},
        Ui::Embed(&_playerGrid, GridSize),
        lock.OnTap(Call(&Row::NoVipGridTapped)).Ref(&_noVipGrid).Named("NoVipGrid"),
    };
    const Ui::Nodes column{
        Ui::Row{.padding = {8, 0}, .gap = 8, .children = row}.Height(48),
        Theme::Divider().Margin({8, 4}).Ref(&_divider),
    };
    Ui::Build(*this, Ui::Column{.children = column});
}

// The tap and the reference belong to the outer box, so hiding the avatar also removes its palette
// badge and its tap area.
Ui::Node LeagueLeaderboardPlayerCell::BuildAvatar() {
    const Ui::Node palette =
        Theme::Icon("Palette", Theme::Ink, 18).Padding(3).Background({.color = Theme::Vip, .radius = Theme::Round});
    const Ui::Nodes layers{
        Avatar::UnknownAvatar(),
        Avatar::AvatarPicture(&_avatarRenderer),
        palette.Anchor(Ui::At::BottomRight, {4, -4}).Ref(&_avatarPaletteIcon),
    };
    return Ui::Box{.children = layers}.Size(36).OnQuietTap(Call(&Row::AvatarTapped)).Ref(&_avatarContainer);
}

// Only the name grows, so the crown keeps its size. Markup is off, so a name cannot style itself
// with tags.
Ui::Node LeagueLeaderboardPlayerCell::BuildName() {
    const Ui::Nodes parts{
        Ui::Image{.ref = &_vipIcon, .sprite = Theme::IconSprite("Crown")}.Size(14),
        Ui::Label{.ref = &_playerNameLabel, .style = Theme::Body.WithSize(14), .maxLines = 1, .markup = false}.Grow(),
    };
    return Ui::Row{.gap = 4, .children = parts};
}

void LeagueLeaderboardPlayerCell::Setup(std::shared_ptr<Row> controller) {
    if (!Rebind(std::move(controller))) return;
    // Read after Rebind, so that it refers to the new controller's data and not to that of the one
    // before.
    const Row::RowData& data = Controller().Data();

    _highlight->SetActive(data.IsPlayer);
    LeagueLook::PaintAction(*_positionIcon, data.LeagueAction, data.IsPlayer);
    _avatarContainer->SetActive(data.HasAvatars);
    _avatarRenderer->Setup(Controller().AvatarBodyRendererController());
    BindActive(_avatarPaletteIcon, Controller().ShowAvatarPalette());
    // IsVip governs the crown alone; the grid further down goes by HasGameVip, a separate flag.
    _vipIcon->Owner().SetActive(data.IsVip);
    _vipIcon->SetColor(data.IsPlayer ? PeltoSwatch::BrandPink : PeltoSwatch::PinkDark40);

    // The player's own row gets the brighter colour, and other rows get the dimmer one explicitly,
    // so a reused cell does not keep the highlight.
    for (const Ui::LabelRef& label : {_positionLabel, _playerNameLabel, _scoreLabel}) {
        label->SetColor(data.IsPlayer ? PeltoSwatch::GreyWhite : PeltoSwatch::Grey30);
    }
    _positionLabel->SetText(data.Position);
    _playerNameLabel->SetText(data.PlayerName);
    _scoreLabel->SetText(data.Score);

    // The player's own row shows its grid even without HasGameVip. Another row needs that flag, or
    // the tappable lock stands there instead, so exactly one of the two is active.
    const bool showsGrid = data.IsPlayer || data.HasGameVip;
    _playerGrid->Owner().SetActive(showsGrid);
    // Set even while the grid is hidden. Data without the full count of states is fine here, as
    // the grid then falls back to its defaults.
    _playerGrid->SetData(data.PlayerLeagueGrid);
    _noVipGrid->SetActive(!showsGrid);
    _divider->SetActive(data.ShowDivider);
}

} // namespace Orvak::Pelto::UI::Arcade
