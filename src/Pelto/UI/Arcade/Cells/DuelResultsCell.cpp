/*
 * Draws one duel as a tappable card: the opponent's picture, id and the duel's age, then a status
 * pill and the rewards. Build creates the tree and its references, Setup hands the picture its own
 * controller and watches the row, and Show writes each new row into the card. As a row comes
 * whole, Show sets all the changing parts each time.
 */
#include "Pelto/UI/Arcade/Cells/DuelResultsCell.h"

#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void DuelResultsCell::Build() {
    const Engine::TextStyle figure = Theme::Amount.WithSize(14);
    const Ui::Nodes picture{Avatar::UnknownAvatar(), Avatar::AvatarPicture(&_opponentAvatar)};
    const Ui::Nodes age{
        Theme::Icon("Clock", Theme::FaintInk, 13),
        Ui::Label{.ref = &_durationSinceStart, .style = Theme::Caption},
    };
    const Ui::Nodes who{
        Ui::Label{.ref = &_opponentOrvakId, .style = Theme::Strong, .maxLines = 1, .markup = false},
        Ui::Row{.gap = 4, .children = age},
    };
    const Ui::Nodes rewards{
        Theme::Figure(Theme::Emblem::Bolt, &_boltsLabel, figure).Ref(&_boltsContainer),
        Theme::Figure(Theme::Emblem::Xp, &_xpLabel, figure).Ref(&_xpContainer),
    };
    // The pill's shape gets only its radius here; its colour depends on the status and comes from
    // Show.
    const Ui::Nodes outcome{
        Ui::Box{.padding = {12, 4}, .children = {Ui::Label{.ref = &_statusLabel, .style = Theme::Tag.WithSize(13)}}}
            .Background({.radius = Theme::Round}, &_statusPill),
        Ui::Row{.padding = {2, 0}, .gap = 10, .children = rewards},
    };
    const Ui::Nodes columns{
        Ui::Box{.children = picture}.Size(52),
        Ui::Column{.gap = 3, .children = who}.Grow(),
        Ui::Column{.gap = Theme::SmallGap, .align = Ui::Align::End, .children = outcome},
    };
    const Ui::Row row{.padding = Theme::Gap, .gap = Theme::Gap, .children = columns};
    Ui::Build(*this, row.Background(Theme::CardLook).OnTap(Call(&DuelResultsCellController::CellTapped)).Named("Duel"));
}

void DuelResultsCell::Setup(std::shared_ptr<DuelResultsCellController> controller) {
    if (!Rebind(std::move(controller))) return;
    // Handed over once, since the cell's controller keeps the same renderer controller and passes
    // later avatar changes to it.
    _opponentAvatar->Setup(Controller().OpponentAvatarRendererController());
    Watch(Controller().Contents(), [this](const DuelResultsCellController::Row& row) { Show(row); });
}

void DuelResultsCell::Show(const DuelResultsCellController::Row& row) {
    _opponentOrvakId->SetText(row.OpponentOrvakId);
    _durationSinceStart->SetText(row.DurationSinceStart);
    _statusLabel->SetText(row.Status);
    _statusLabel->SetColor(row.StatusLabelColor);
    // A duel to claim gets the solid accent. Otherwise the pill is a 12 percent tint of the colour
    // that the status text has.
    _statusPill->SetColor(row.NeedsClaim ? Theme::Accent : row.StatusLabelColor.WithAlpha(0.12f));
    // Switches off the icon together with its number. The number is written even while hidden.
    _boltsContainer->SetActive(row.CanShowBolts);
    _boltsLabel->SetText(row.BoltsValue);
    _xpContainer->SetActive(row.CanShowXp);
    _xpLabel->SetText(row.XpValue);
}

} // namespace Orvak::Pelto::UI::Arcade
