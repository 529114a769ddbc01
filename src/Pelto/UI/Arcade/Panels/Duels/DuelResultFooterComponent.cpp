/*
 * Fills the footer of the result panel with the match date, the prize claim date and the match id.
 * Build lays out one caption and value line for each, with the value labels still empty. Setup
 * then writes the values from the controller, so the layout has to exist before a controller is
 * bound.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelResultFooterComponent.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelParts.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

// The UTC in the pattern is fixed text, and nothing here converts the time.
std::string DateText(DateTime time) {
    return FormatTime(time, "%m/%d/%Y %H:%M:%S UTC");
}

Ui::Node Line(std::string caption, Ui::LabelRef* value) {
    const Ui::Nodes ends{
        Ui::Label{.text = std::move(caption), .style = Theme::Caption}.Grow(),
        Ui::Label{.ref = value, .style = Theme::Caption.WithColor(Theme::MutedInk), .fit = true},
    };
    return Ui::Row{.gap = Theme::Gap, .children = ends};
}

} // namespace

std::string DuelResultFooterComponentController::MatchDate() const {
    return DateText(_duel.JoinedAt);
}

// Empty until the duel has a finish time.
std::string DuelResultFooterComponentController::PrizeClaimDate() const {
    return _duel.DuelFinishedAt ? DateText(*_duel.DuelFinishedAt) : "";
}

void DuelResultFooterComponent::Build() {
    const Ui::Nodes lines{
        Theme::Divider().Margin({0, 0, 0, Theme::SmallGap}),
        Line(Tr("duel_result.match_date"), &_matchDateLabel),
        Line(Tr("duel_result.prize_claimed"), &_prizeClaimDateLabel).Ref(&_prizeClaim),
        Line(Tr("duel_result.match_id"), &_matchIdLabel),
    };
    Ui::Build(*this, DuelFooter(Ui::Column{.gap = Theme::SmallGap, .children = lines}));
}

void DuelResultFooterComponent::Setup(std::shared_ptr<DuelResultFooterComponentController> controller) {
    // Nothing is written when Rebind reports false.
    if (!Rebind(std::move(controller))) return;
    _matchDateLabel->SetText(Controller().MatchDate());
    // This switches the caption and the date together, because the ref is to the whole line and
    // not to the value label.
    _prizeClaim->SetActive(Controller().HasClaimedPrizes());
    _prizeClaimDateLabel->SetText(Controller().PrizeClaimDate());
    _matchIdLabel->SetText(Controller().MatchId());
}

} // namespace Orvak::Pelto::UI::Arcade
