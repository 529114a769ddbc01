#pragma once

#include "Base/Dynamic.h"

namespace Orvak::Sandbox {

class Backend;

/// One player's league group of one day. Everybody else in it is a made-up rival.
class DailyGroup final {
public:
    static constexpr int Periods = 3;
    static constexpr int AttemptsPerPeriod = 3;

    /// The leagues from the bottom up.
    static const DynamicList& Ladder();
    /// From 1.
    static int CurrentPeriod();
    static std::string AttemptId(int number);

    /// The group that the player was last assigned to, on whatever day.
    static std::optional<DailyGroup> Of(Backend& backend, const std::string& userId);
    /// Makes a group of today, which takes the place of the player's last one.
    static DailyGroup Found(Backend& backend, const std::string& userId, int leagueIndex);

    [[nodiscard]] int LeagueIndex() const { return _seat.At("leagueIndex").AsInt(); }
    [[nodiscard]] const Dynamic& League() const { return Ladder().at(LeagueIndex()); }
    [[nodiscard]] const std::string& DayId() const { return _seat.At("dayId").AsString(); }
    [[nodiscard]] const std::string& Id() const { return _seat.At("groupId").AsString(); }
    [[nodiscard]] bool IsOfToday() const;

    // In the esports database.
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] std::string RecordPath(const std::string& memberId) const { return Path() + "/records/" + memberId; }

    /// From 1, by the same order as clients show.
    [[nodiscard]] int PlayerPosition() const;
    void RaiseDailyBest(const std::string& memberId, int score);
    /// Rivals play a period's attempts as soon as it begins.
    void LetRivalsCatchUp();

private:
    DailyGroup(Backend& backend, std::string userId, Dynamic seat)
        : _backend(backend), _userId(std::move(userId)), _seat(std::move(seat)) {}

    void SeatMembers();
    void PlayRival(const std::string& rivalId, int period);

    Backend& _backend;
    std::string _userId;
    Dynamic _seat;
};

} // namespace Orvak::Sandbox
