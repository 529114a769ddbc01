#pragma once

#include "Pelto/League/LeagueTime.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto {
class PeltoCore;
namespace League {
class LeagueService;
}
namespace Tournament {
class CloudTournament;
}
} // namespace Orvak::Pelto

// What the top bar shows in place of the balances while the game is in its league or zen mode.
namespace Orvak::Pelto::UI::Game {

class LeagueOrvakBarContent;

/// Counts down the time that is left to finish the attempt.
class LeagueBarHeaderComponentController final {
public:
    LeagueBarHeaderComponentController(PeltoCore& core, const League::LeagueService& leagueService);

    [[nodiscard]] IReadableData<std::string> RoundEndsText() const { return _roundEndsText; }
    void SetContent(const LeagueOrvakBarContent& content);

private:
    void RefreshRoundTime(DateTime now, bool hasGameVip);

    Variable<std::string> _roundEndsText;
    League::LeagueTime::Period _currentPeriod = League::LeagueTime::Period::Limbo;
    IReadableData<bool> _hasGameVip;
    SubscriptionGroup _subscriptionGroup;
};

class LeagueBarHeaderComponent final : public View {
public:
    void Setup(const LeagueBarHeaderComponentController& controller) {
        Bind(_roundEndsLabel, controller.RoundEndsText());
    }

private:
    void Build() override;

    Ui::LabelRef _roundEndsLabel;
};

class ZenBarHeaderComponentController final {
public:
    explicit ZenBarHeaderComponentController(const Tournament::CloudTournament& tournament) : _tournament(tournament) {}

    [[nodiscard]] IReadableData<std::string> DrawDeadlineText() const;

private:
    const Tournament::CloudTournament& _tournament;
};

class ZenBarHeaderComponent final : public View {
public:
    void Setup(const ZenBarHeaderComponentController& controller) {
        Bind(_deadlineLabel, controller.DrawDeadlineText());
    }

private:
    void Build() override;

    Ui::LabelRef _deadlineLabel;
};

} // namespace Orvak::Pelto::UI::Game
