/*
 * Turns a group's data into a ranked member list, the player's own record and a line about the
 * player's attempts. RefreshMembers stores the raw members, and the constructor's first
 * subscription hands them to Publish when they, the VIP state or the period change. Publish
 * updates the member objects and then sets the public values. The attempts line is made from those
 * values when the remaining time changes.
 */
#include "Pelto/League/LeaguePlayers.h"

#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Localization/PeltoStrings.h"

#include <algorithm>

namespace Orvak::Pelto::League {
namespace {

using Period = LeagueTime::Period;

// An absent entry is skipped, so the member then keeps what its constructor gave it.
MemberPointer ReadMember(const DataObject& group, const std::string& userId, Period period) {
    const auto member = std::make_shared<DailyGroupMember>(userId, period);
    if (const auto entry = group.ChildOrEmpty("members").OptionalChild(userId)) member->SetMemberData(*entry);
    if (const auto entry = group.ChildOrEmpty("records").OptionalChild(userId)) member->SetRecord(*entry);
    return member;
}

} // namespace

LeaguePlayers::LeaguePlayers(
    Auth::AuthControl& authControl, const LeagueTime& leagueTime, const IObservable<bool>& hasGameVip)
    : _authControl(authControl), _leagueTime(leagueTime) {
    CombineLatest(hasGameVip, _rawMembers, _rawPlayer, leagueTime.CurrentPeriod())
        .Subscribe([this](bool isVip, const MemberList& members, const MemberPointer& player, Period period) {
            Publish(isVip, members, player, period);
        })
        .AddTo(_subscriptionGroup);
    leagueTime.CurrentPeriodTimeRemaining()
        .Subscribe([this](TimeSpan remaining) { _playerAttemptDescription.SetValue(DescribeAttempts(remaining)); })
        .AddTo(_subscriptionGroup);
}

void LeaguePlayers::RefreshMembers(const DataObject& group) {
    const Period period = _leagueTime.CurrentPeriod().Value();
    // Read on its own, so there is a player object even if the group does not list the player.
    const MemberPointer player = ReadMember(group, _authControl.User().UserId(), period);
    MemberList members;
    for (const std::string& userId : group.ChildOrEmpty("members").Keys()) {
        members.push_back(ReadMember(group, userId, period));
    }
    std::ranges::sort(members, [](const auto& a, const auto& b) { return DailyGroupCompare(*a, *b) < 0; });

    // Positions count from 1, so the member at index 0 gets position 1.
    const auto listed = std::ranges::find(members, player->UserId(), &IDailyGroupMember::UserId);
    if (listed != members.end()) _playerPosition.SetValue(static_cast<int>(listed - members.begin()) + 1);
    _rawPlayer.SetValue(player);
    _rawMembers.SetValue(std::move(members));
}

void LeaguePlayers::Publish(bool hasGameVip, const MemberList& members, const MemberPointer& player, Period period) {
    // For the player the store knows better than the record.
    player->UpdateVipStatus(hasGameVip);
    player->SetPeriod(period);
    for (const MemberPointer& member : members) {
        // A listed player is held in two objects, this one and `player`, so both need the VIP
        // state.
        if (member->UserId() == player->UserId()) member->UpdateVipStatus(hasGameVip);
        member->SetPeriod(period);
    }
    _members.SetValue(members);
    _currentPlayer.SetValue(player);
    _nextAttemptNumber.SetValue(NextAvailableAttempt(*player));
}

std::string LeaguePlayers::DescribeAttempts(TimeSpan timeRemaining) const {
    const IDailyGroupMember& player = *_currentPlayer.Value();
    const Period period = _leagueTime.CurrentPeriod().Value();
    const auto countdown = [&](std::string_view key) {
        return Tr(key, {{"timeRemaining", TimeUtility::TimeSpanToString(timeRemaining)}});
    };

    // An open attempt takes precedence over missed ones: the first gets an invitation without a
    // countdown, later ones the time left.
    if (_nextAttemptNumber.Value()) {
        if (player.IsFirstAttempt()) return Tr("leagues.start_first_attempt");
        return countdown(period == Period::Third ? "leagues.league_ends" : "leagues.round_ends");
    }
    // With nothing open, the first two periods still have a round ahead to count down to.
    if (period == Period::First || period == Period::Second) return countdown("leagues.next_round");

    // No round is left to wait for, so the line sums up. None and one missed have their own texts,
    // and 2 or more fill in the number.
    const int missed = player.MissedAttemptsCount();
    if (missed == 0) return Tr("leagues.all_completed");
    if (missed == 1) return Tr("leagues.missed_one_attempt");
    return Tr("leagues.missed_attempts", {{"attemptsCount", std::to_string(missed)}});
}

LeagueAction LeaguePlayers::PlayerLeagueAction(int memberCount, const LeagueConfig& league, int position) {
    // The member count serves twice: it picks the transition, then goes with the position into the
    // choice of action.
    return league.TransitionForMemberCount(memberCount).ActionForPosition(position, memberCount);
}

std::optional<int> LeaguePlayers::NextAvailableAttempt(const IDailyGroupMember& member) {
    for (const DailyGroupAttempt& attempt : member.Attempts())
        if (attempt.State() == AttemptState::Available) return attempt.AttemptNumber();
    return std::nullopt;
}

std::strong_ordering LeaguePlayers::DailyGroupCompare(const IDailyGroupMember& a, const IDailyGroupMember& b) {
    // The operands are swapped so that high scores come first: with 500 for a and 300 for b, 300
    // <=> 500 is less, and a precedes b.
    if (a.LeagueScore() != b.LeagueScore()) return b.LeagueScore() <=> a.LeagueScore();
    if (a.JoinedAt() != b.JoinedAt()) return a.JoinedAt() <=> b.JoinedAt();
    // The user id settles full ties, so the ranking does not depend on the order of the group's
    // keys.
    return a.UserId() <=> b.UserId();
}

} // namespace Orvak::Pelto::League
