/*
 * Shows one period of a day's league attempts: a heading with the period's hours or a countdown,
 * then a block for each attempt. The controller combines the service's current period, VIP state
 * and player into observables, and the period view's Setup binds the heading and blocks to them.
 * The controller holds the service by reference, so the service must outlive it.
 */
#include "Pelto/UI/Arcade/Cells/League/LeagueAttemptPeriod.h"

#include "Base/Text.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

using League::AttemptState;
using Period = League::LeagueTime::Period;

void LeagueAttemptBlock::Build() {
    // Both parts are built at once, and SetData then shows one of them.
    const Ui::Nodes layers{
        Ui::Image{.ref = &_attemptIcon}.Size(18),
        Ui::Label{.ref = &_scoreLabel, .style = Theme::Strong, .fit = true},
    };
    const Engine::ShapeStyle look{.color = PeltoSwatch::Darken60, .radius = 8};
    Ui::Build(*this, Ui::Box{.align = Ui::Align::Center, .children = layers}.Height(36).Background(look));
}

void LeagueAttemptBlock::SetData(const LeagueAttemptBlockData& attempt) {
    // No attempt counts as blocked by time, so it shows the lock. That also means the ScorePosted
    // case below is reached only when there is an attempt to read.
    const AttemptState state = attempt ? attempt->State() : AttemptState::BlockedByTime;
    _attemptIcon->Owner().SetActive(state != AttemptState::ScorePosted);
    _scoreLabel->Owner().SetActive(state == AttemptState::ScorePosted);

    const auto showIcon = [this](std::string_view icon, Color color) {
        _attemptIcon->SetSprite(Theme::IconSprite(icon));
        _attemptIcon->SetColor(color);
    };
    switch (state) {
    case AttemptState::Available: return showIcon("Gamepad", PeltoSwatch::GreyWhite);
    case AttemptState::BlockedByTime: return showIcon("Lock", PeltoSwatch::Grey60);
    case AttemptState::Missed: return showIcon("Close", PeltoSwatch::PinkDark40);
    // A posted attempt that carries no score shows 0.
    case AttemptState::ScorePosted:
        _scoreLabel->SetText(Text::Thousands(attempt->Score().value_or(0)));
        _scoreLabel->SetColor(attempt->IsTopScore() ? PeltoSwatch::BrandGreen : PeltoSwatch::GreenDark60);
    }
}

// Passes the rule isCurrent first and isVip second; both are bool, so a swapped pair would still
// compile. The period is copied into the closure, which therefore does not depend on this
// controller still being there.
IReadableData<bool> LeagueAttemptPeriodController::When(std::function<bool(bool, bool)> rule) const {
    const auto isCurrent =
        _service.LeagueTime().CurrentPeriod().Map([own = _period](Period now) { return now == own; });
    return MappedReadableData(std::move(rule), isCurrent, _service.HasGameVip());
}

IReadableData<bool> LeagueAttemptPeriodController::DisplayBackground() const {
    return When([](bool isCurrent, bool isVip) { return isCurrent && !isVip; });
}

IReadableData<bool> LeagueAttemptPeriodController::DisplayTimePeriod() const {
    return When([](bool isCurrent, bool isVip) { return !isCurrent && !isVip; });
}

// Without VIP in the second period, the second column shows the background and the countdown,
// while the first and third show their hours. With VIP no column shows a background or hours, and
// the second alone counts down, whichever period is current.
IReadableData<bool> LeagueAttemptPeriodController::DisplayTimeRemaining() const {
    return When(
        [isMiddle = _period == Period::Second](bool isCurrent, bool isVip) { return isVip ? isMiddle : isCurrent; });
}

// The time is that of the service's current period, not of this column's own, so all columns get
// the same text and DisplayTimeRemaining picks where it is seen. At zero or below, a VIP reads
// that the league has ended and others that the round has.
IReadableData<std::string> LeagueAttemptPeriodController::PeriodTimeRemaining() const {
    const auto describe = [](TimeSpan remaining, bool isVip) {
        if (remaining > TimeSpan{}) return TimeUtility::TimeSpanToString(remaining);
        return Tr(isVip ? "league_orvak_bar.league_ended" : "league_orvak_bar.round_ended");
    };
    return MappedReadableData(describe, _service.LeagueTime().CurrentPeriodTimeRemaining(), _service.HasGameVip());
}

// An index past the player's attempts gives none: with two attempts, index 2 is empty and its
// block shows the lock.
IReadableData<LeagueAttemptBlock::LeagueAttemptBlockData> LeagueAttemptPeriodController::BlockData(
    std::size_t index) const {
    return _service.CurrentPlayer().Map([period = _period, index](const League::MemberPointer& player) {
        const auto attempts = player->AttemptsForPeriod(period);
        return index < attempts.size() ? std::optional(attempts[index]) : std::nullopt;
    });
}

void LeagueAttemptPeriod::Build() {
    const Ui::Nodes countdown{
        Theme::Icon("Clock", Theme::Ink, 13),
        Ui::Label{.ref = &_timeRemainingLabel, .style = Theme::Tag.WithSize(12), .fit = true},
    };
    const Ui::Nodes heading{
        Ui::Label{.ref = &_timePeriodLabel, .style = Theme::Caption, .fit = true},
        Ui::Row{.gap = 4, .children = countdown}.Ref(&_timeRemainingContainer),
    };
    Ui::Nodes column{
        Ui::Shape{.style = {.color = Theme::Hairline, .radius = Theme::Gap}}.Fill().Ref(&_background),
        Ui::Box{.align = Ui::Align::Center, .children = heading}.Height(22),
    };
    // Added in index order, so the order in the column matches the indexes that Setup passes to
    // BlockData.
    for (auto& block : _blocks) column.push_back(Ui::Embed(&block));
    Ui::Build(*this, Ui::Column{.padding = Theme::SmallGap, .gap = Theme::SmallGap, .children = column});
}

void LeagueAttemptPeriod::Setup(const LeagueAttemptPeriodController& controller) {
    // Ends the bindings of an earlier Setup; otherwise a reused column would follow the old
    // controller's values as well as the new.
    Bindings().Terminate();
    _timePeriodLabel->SetText(controller.PeriodInterval());
    BindActive(_background, controller.DisplayBackground());
    BindActive(_timePeriodLabel, controller.DisplayTimePeriod());
    BindActive(_timeRemainingContainer, controller.DisplayTimeRemaining());
    Bind(_timeRemainingLabel, controller.PeriodTimeRemaining());
    for (std::size_t index = 0; index < _blocks.size(); ++index) {
        // The closure holds its own copy of the block's handle, since it runs again long after the
        // loop and its index are gone.
        Watch(controller.BlockData(index),
            [block = _blocks[index]](const LeagueAttemptBlock::LeagueAttemptBlockData& data) { block->SetData(data); });
    }
}

} // namespace Orvak::Pelto::UI::Arcade
