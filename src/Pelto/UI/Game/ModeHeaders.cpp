/*
 * Fills the top bar for the league and zen modes. In the league, a clock tick or a change of the
 * vip flag recomputes the time left from the period that `SetContent` stored, and the result goes
 * into one text variable to which the view's label is bound. For zen, the text comes straight from
 * the tournament. Each view's `Build` creates the label that its `Setup` binds.
 */
#include "Pelto/UI/Game/ModeHeaders.h"

#include "Pelto/Core/TimeUtility.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Game/OrvakBarContent.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Game {
namespace {

Ui::Node CenteredLine(const Ui::Nodes& parts) {
    return Ui::Row{.gap = 8, .justify = Ui::Justify::Center, .children = parts};
}

} // namespace

LeagueBarHeaderComponentController::LeagueBarHeaderComponentController(
    PeltoCore& core, const League::LeagueService& leagueService)
    : _hasGameVip(leagueService.HasGameVip()) {
    // The callback captures `this`, so its subscription goes into `_subscriptionGroup`. That is
    // the last member and so is destroyed first, before the text and the period that the callback
    // uses.
    CombineLatest(core.OneSecondTickTock(), _hasGameVip)
        .Subscribe([this](DateTime now, bool hasGameVip) { RefreshRoundTime(now, hasGameVip); })
        .AddTo(_subscriptionGroup);
}

void LeagueBarHeaderComponentController::SetContent(const LeagueOrvakBarContent& content) {
    _currentPeriod = content.CurrentPeriod();
    // Refreshing here shows the new period at once instead of at the next tick.
    RefreshRoundTime(TimeUtility::TimeNow(), _hasGameVip.Value());
}

void LeagueBarHeaderComponentController::RefreshRoundTime(DateTime now, bool hasGameVip) {
    const TimeSpan remaining = League::LeagueTime::TimeRemaining(now, _currentPeriod, hasGameVip);
    // Exactly zero already counts as ended, so the countdown text is used only while some time is
    // left.
    if (remaining <= TimeSpan{}) {
        return _roundEndsText.SetValue(
            Tr(hasGameVip ? "league_orvak_bar.league_ended" : "league_orvak_bar.round_ended"));
    }
    _roundEndsText.SetValue(Tr(hasGameVip ? "league_orvak_bar.league_ends" : "league_orvak_bar.round_ends",
        {{"timeRemaining", TimeUtility::TimeSpanToString(remaining)}}));
}

void LeagueBarHeaderComponent::Build() {
    const Ui::Nodes parts{
        Theme::Icon("Trophy", Theme::Bolts, 20),
        Ui::Label{.ref = &_roundEndsLabel, .style = Theme::Strong},
    };
    Ui::Build(*this, CenteredLine(parts).Named("LeagueBar"));
}

IReadableData<std::string> ZenBarHeaderComponentController::DrawDeadlineText() const {
    return _tournament.TimeRemaining();
}

void ZenBarHeaderComponent::Build() {
    const Ui::Nodes parts{
        Ui::Image{.sprite = Theme::Emblem::Ticket}.Size(22),
        Ui::Label{.text = Tr("zen_orvak_bar.daily_draw"), .style = Theme::Body},
        Ui::Label{.ref = &_deadlineLabel, .style = Theme::Strong},
    };
    Ui::Build(*this, CenteredLine(parts).Named("ZenBar"));
}

} // namespace Orvak::Pelto::UI::Game
