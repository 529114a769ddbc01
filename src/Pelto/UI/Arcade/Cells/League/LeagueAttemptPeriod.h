#pragma once

#include "Pelto/League/Models/DailyGroupAttempt.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::League {
class LeagueService;
}

namespace Orvak::Pelto::UI::Arcade {

/// One attempt: its score, or an icon for why it has none.
class LeagueAttemptBlock final : public View {
public:
    /// None while the group is unread.
    using LeagueAttemptBlockData = std::optional<League::DailyGroupAttempt>;

    void SetData(const LeagueAttemptBlockData& attempt);

private:
    void Build() override;

    Ui::LabelRef _scoreLabel;
    Ui::ImageRef _attemptIcon;
};

/// A column of the attempt board. A VIP has no periods, so the middle column then counts down the whole day.
class LeagueAttemptPeriodController final {
public:
    LeagueAttemptPeriodController(League::LeagueTime::Period period, const League::LeagueService& service)
        : _period(period), _service(service) {}

    [[nodiscard]] IReadableData<bool> DisplayBackground() const;
    [[nodiscard]] IReadableData<bool> DisplayTimePeriod() const;
    [[nodiscard]] IReadableData<bool> DisplayTimeRemaining() const;
    [[nodiscard]] std::string PeriodInterval() const { return League::LeagueTime::PeriodIntervalDisplay(_period); }
    [[nodiscard]] IReadableData<std::string> PeriodTimeRemaining() const;
    /// Of the period's first, second or third attempt, counted from 0.
    [[nodiscard]] IReadableData<LeagueAttemptBlock::LeagueAttemptBlockData> BlockData(std::size_t index) const;

private:
    /// Applies `rule` to whether this period is the current one and whether the player is a VIP.
    [[nodiscard]] IReadableData<bool> When(std::function<bool(bool isCurrent, bool isVip)> rule) const;

    League::LeagueTime::Period _period;
    const League::LeagueService& _service;
};

class LeagueAttemptPeriod final : public View {
public:
    void Setup(const LeagueAttemptPeriodController& controller);

private:
    void Build() override;

    Ui::ObjectRef _background;
    Ui::LabelRef _timePeriodLabel;
    Ui::ObjectRef _timeRemainingContainer;
    Ui::LabelRef _timeRemainingLabel;
    std::array<Engine::Handle<LeagueAttemptBlock>, League::DailyGroupAttempt::PerPeriod> _blocks;
};

} // namespace Orvak::Pelto::UI::Arcade
