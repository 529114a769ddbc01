/*
 * Turns a settled duel into the texts, colour and rewards of the result panel. The controller
 * works all of this out in its constructor through Result::Of, which takes what differs by status
 * from EndingOf. The panel first builds a layout with empty labels, and BindContents then copies
 * the stored result into it. Date and id lines go to a separate footer controller, which is given
 * the same duel.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelResultPanel.h"

#include "Pelto/Core/StringUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelResultFooterComponent.h"
#include "Pelto/UI/Arcade/Panels/Duels/Duelists.h"

namespace Orvak::Pelto::UI::Arcade::Panels {
namespace {

using enum Betting::DuelStatus;

/// What depends on how the duel ended.
struct Ending {
    Color color;
    std::string subtitle;
    // For both sides, nullopt hides the bolts figure on the prize card, whereas 0 is shown as a
    // number.
    std::optional<std::int64_t> playerBolts;
    std::optional<std::int64_t> opponentBolts;
};

// The reward goes to one side only unless the duel was drawn or refunded. With a BoltsReward of
// 180, Won gives the player 180 and the opponent nullopt, and Lost gives the reverse.
Ending EndingOf(const Betting::DuelMatchData& duel) {
    switch (duel.Status) {
    case Won: return {PeltoSwatch::BrandGreen, Tr("duel_result.subtitle_won"), duel.BoltsReward, std::nullopt};
    case Lost: return {PeltoSwatch::BrandPink, Tr("duel_result.subtitle_lost"), std::nullopt, duel.BoltsReward};
    case Draw: return {PeltoSwatch::BrandBlue, Tr("duel_result.subtitle_draw"), duel.DrawReward(), duel.DrawReward()};
    case Refunded: return {PeltoSwatch::GreyWhite, Tr("duel_result.subtitle_refunded"), duel.EntryFee, duel.EntryFee};
    // Any other status still gets a complete result, with no subtitle and zero bolts for both
    // sides.
    default: return {PeltoSwatch::BrandBlue, "", 0, 0};
    }
}

} // namespace

DuelResultPanelController::Result DuelResultPanelController::Result::Of(const Betting::DuelMatchData& duel) {
    const Ending ending = EndingOf(duel);
    // A refund changes both titles and hides the prize cards, so the fees that EndingOf returns
    // for the two sides are not seen in that case.
    const bool isRefund = duel.Status == Refunded;
    return {
        .BackgroundColor = ending.color,
        .Title = Tr(isRefund ? "duel_result.title_refunded" : "duel_result.title_result"),
        .Subtitle = ending.subtitle,
        .EntryFeeTitle = Tr(isRefund ? "duel_result.entry_fee_refunded" : "duel_result.entry_fee"),
        .EntryFee = StringUtility::FormatNumber(duel.EntryFee),
        .ShowPrizes = !isRefund,
        .PlayerReward = {ending.playerBolts, duel.XpReward},
        .OpponentReward = {ending.opponentBolts, duel.Opponent ? duel.Opponent->XpReward : 0},
    };
}

// The result is computed once, so the panel keeps showing the same outcome even if the duel data
// changes elsewhere.
DuelResultPanelController::DuelResultPanelController(ArcadeFactoryStack& stack, const Betting::DuelMatchData& duel)
    : PanelControllerBase(stack, ArcadePanelType::DuelResult, "panel_duel_result"),
      _result(Result::Of(duel)),
      _duelists(Services()) {
    UseStandardHeader();
    UseCustomFooter(std::make_shared<DuelResultFooterComponentController>(duel));
    if (duel.Opponent) _duelists.SetOpponent(*duel.Opponent);
    // This has to come after SetOpponent. Checking the name and not the opponent covers both
    // cases: no opponent at all, and an opponent whose id is empty.
    if (_duelists.OpponentName().Value().empty()) _duelists.SetOpponentName(Tr("duel_result.no_opponent"));
}

void DuelResultPanel::Build() {
    // Both texts depend on the result, so they start empty and BindContents fills them through the
    // refs.
    const Ui::Nodes heading{
        Theme::Centered({}, Theme::Strong.WithColor(PeltoSwatch::Lighten30), &_titleLabel),
        Theme::Centered({}, Theme::Display, &_subtitleLabel),
    };
    const Ui::Nodes prizes{
        _playerPrize.Describe(Tr("duel_result.player_prize"), Theme::MutedInk).Named("PlayerPrize"),
        _opponentPrize.Describe(Tr("duel_result.opponent_prize"), Theme::MutedInk).Named("OpponentPrize"),
    };
    BuildPanel({
        .name = "DuelResultPanel",
        .background = Ui::Box{}.Ref(&_glow),
        .contents =
            {
                Ui::Column{.padding = {0, Theme::Gutter}, .gap = 2, .children = heading},
                Ui::Embed(&_duelists),
                Ui::Grid{.gap = Theme::Gap, .children = prizes}.Ref(&_prizesContainer),
                EntryFeeCard({}, &_entryFeeTitle, &_entryFeeLabel),
            },
    });
}

void DuelResultPanel::BindContents() {
    const DuelResultPanelController::Result& result = Controller().Outcome();
    // The colour is known only with the result, which is why Build leaves the background box empty
    // and the glow is put in here.
    Ui::Append(*_glow, TopGlow(result.BackgroundColor));
    _titleLabel->SetText(result.Title);
    _subtitleLabel->SetText(result.Subtitle);
    _duelists->Setup(Controller().Duelists());
    _entryFeeTitle->SetText(result.EntryFeeTitle);
    _entryFeeLabel->SetText(result.EntryFee);
    // The container holds both cards, so one switch hides them together. Their labels are still
    // written below, whether they show or not.
    _prizesContainer->SetActive(result.ShowPrizes);
    _playerPrize.Show(result.PlayerReward);
    _opponentPrize.Show(result.OpponentReward);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
