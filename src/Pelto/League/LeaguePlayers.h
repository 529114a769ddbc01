#pragma once

#include "Pelto/League/Models/DailyGroupMember.h"
#include "Pelto/League/Models/LeaguesConfiguration.h"

namespace Orvak::Pelto::Auth {
class AuthControl;
}

namespace Orvak::Pelto::League {

/// The standings of the player's daily group.
class LeaguePlayers final {
public:
    using MemberList = std::vector<MemberPointer>;

    LeaguePlayers(Auth::AuthControl& authControl, const LeagueTime& leagueTime, const IObservable<bool>& hasGameVip);

    /// Replaces every member from a snapshot of the group. If that cannot be read, it throws and changes nothing.
    void RefreshMembers(const DataObject& group);

    /// The leader first.
    [[nodiscard]] IReadableData<MemberList> Members() const { return _members; }
    [[nodiscard]] IReadableData<MemberPointer> CurrentPlayer() const { return _currentPlayer; }
    /// From 1. Stays as it was while the player is not listed.
    [[nodiscard]] IReadableData<int> PlayerPosition() const { return _playerPosition; }
    [[nodiscard]] IReadableData<std::optional<int>> NextAttemptNumber() const { return _nextAttemptNumber; }
    /// A short text on what the player can do next, and until when.
    [[nodiscard]] IReadableData<std::string> PlayerAttemptDescription() const { return _playerAttemptDescription; }
    [[nodiscard]] AttemptGrid CurrentPlayerGrid() const { return _currentPlayer.Value()->Grid(); }

    static LeagueAction PlayerLeagueAction(int memberCount, const LeagueConfig& league, int position);
    static std::optional<int> NextAvailableAttempt(const IDailyGroupMember& member);
    /// Less for the one that ranks higher: by score, then by who joined first, then by user id.
    static std::strong_ordering DailyGroupCompare(const IDailyGroupMember& a, const IDailyGroupMember& b);

private:
    void Publish(bool hasGameVip, const MemberList& members, const MemberPointer& player, LeagueTime::Period period);
    [[nodiscard]] std::string DescribeAttempts(TimeSpan timeRemaining) const;

    Auth::AuthControl& _authControl;
    const LeagueTime& _leagueTime;

    // As read, before the store's VIP flag and the period are applied.
    Variable<MemberList> _rawMembers;
    Variable<MemberPointer> _rawPlayer{std::make_shared<NullDailyGroupMember>()};

    Variable<MemberList> _members;
    Variable<MemberPointer> _currentPlayer{_rawPlayer.Value()};
    Variable<int> _playerPosition{1};
    Variable<std::optional<int>> _nextAttemptNumber;
    Variable<std::string> _playerAttemptDescription;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::League
