/*
 * Keeps a member's attempts and the scores drawn from them. SetRecord takes in the VIP flag, the
 * day's best score and the attempts, then recomputes the three best; LeagueScore adds the day's
 * best when asked. Period and VIP changes are handed down to each attempt, and Grid asks them for
 * their state afresh.
 */
#include "Pelto/League/Models/DailyGroupMember.h"

#include "Base/Text.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/League/Utility/LeagueUtility.h"

#include <algorithm>
#include <limits>

namespace Orvak::Pelto::League {
namespace {

constexpr std::size_t CountedAttempts = 3;

// The sum is made in 64 bits, so two int values cannot overflow before the clamp.
int SaturatingSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

} // namespace

IDailyGroupMember::IDailyGroupMember(std::string userId, LeagueTime::Period period) : _userId(std::move(userId)) {
    for (int number = 1; number <= DailyGroupAttempt::PerDay; ++number) _attempts.emplace_back(number, period);
}

AttemptGrid IDailyGroupMember::Grid() const {
    AttemptGrid grid;
    for (const DailyGroupAttempt& attempt : _attempts) grid.push_back(attempt.State());
    return grid;
}

int IDailyGroupMember::LeagueScore() const {
    return SaturatingSum(_dailyBestScore, _bestScores.total);
}

bool IDailyGroupMember::IsFirstAttempt() const {
    return std::ranges::count(Grid(), AttemptState::ScorePosted) == 0;
}

DailyGroupMember::DailyGroupMember(std::string userId, LeagueTime::Period period)
    : IDailyGroupMember(std::move(userId), period) {
    // Gives a member without a record the text "(0 + 0 + 0)" instead of an empty one.
    RecomputeLeagueScore();
}

int DailyGroupMember::MissedAttemptsCount() const {
    return static_cast<int>(std::ranges::count(Grid(), AttemptState::Missed));
}

std::span<const DailyGroupAttempt> DailyGroupMember::AttemptsForPeriod(LeagueTime::Period period) const {
    if (period == LeagueTime::Period::Limbo) return {};
    constexpr std::size_t Count = DailyGroupAttempt::PerPeriod;
    // Second starts at index (2 - 1) * 3 = 3, which covers attempts 4 to 6.
    return std::span(_attempts).subspan((static_cast<std::size_t>(period) - 1) * Count, Count);
}

void DailyGroupMember::SetMemberData(const DataObject& entry) {
    _orvakId = entry.OptionalString("orvakId").value_or("");
    // The division drops the remainder, so joins within the same thousand get equal times. A
    // missing value becomes 0.
    _joinedAt = TimeUtility::FromUnixTime(entry.OptionalLong("joinedAt").value_or(0) / 1000);
    _avatarMetadata = Avatar::CombinedMetadata::ReadIfComplete(entry.ChildOrEmpty("avatar"));
}

void DailyGroupMember::SetRecord(const DataObject& entry) {
    UpdateVipStatus(entry.OptionalBool("vip").value_or(false));
    _dailyBestScore = entry.OptionalInt("dailyBestScore").value_or(0);
    const DataObject attempts = entry.ChildOrEmpty("attempts");
    for (const std::string& key : attempts.Keys()) {
        const int number = LeagueUtility::ExtractNumber(key, "attempt");
        // Looked up by number, so a key that matches no attempt is skipped.
        const auto attempt = std::ranges::find(_attempts, number, &DailyGroupAttempt::AttemptNumber);
        if (attempt != _attempts.end()) attempt->SetAttemptScore(attempts.ChildOrEmpty(key));
    }
    RecomputeLeagueScore();
}

void DailyGroupMember::SetPeriod(LeagueTime::Period period) {
    for (DailyGroupAttempt& attempt : _attempts) attempt.SetPeriod(period);
}

bool DailyGroupMember::UpdateVipStatus(bool isVip) {
    // The exchange stores the new flag and compares the old one.
    if (std::exchange(_isVip, isVip) == isVip) return false;
    for (DailyGroupAttempt& attempt : _attempts) attempt.SetHasVip(isVip);
    return true;
}

void DailyGroupMember::RecomputeLeagueScore() {
    std::vector<DailyGroupAttempt*> scored;
    for (DailyGroupAttempt& attempt : _attempts)
        if (attempt.Score()) scored.push_back(&attempt);
    // Stable, so of two equal scores the earlier attempt ranks first.
    std::ranges::stable_sort(scored, std::greater{}, &DailyGroupAttempt::Score);

    int total = 0;
    // Prefilled, so a single score of 1,200 reads "(1,200 + 0 + 0)".
    std::vector<std::string> terms(CountedAttempts, "0");
    for (std::size_t rank = 0; rank < std::min(CountedAttempts, scored.size()); ++rank) {
        scored[rank]->MarkAsTopScore();
        total = SaturatingSum(total, *scored[rank]->Score());
        terms[rank] = Text::Thousands(*scored[rank]->Score());
    }
    _bestScores = {total, "(" + Text::Join(terms, " + ") + ")"};
}

// With Limbo and no VIP, each attempt in the grid reads as missed, so none is offered, while
// MissedAttemptsCount stays 0.
NullDailyGroupMember::NullDailyGroupMember() : IDailyGroupMember({}, LeagueTime::Period::Limbo) {
    _bestScores.text = "(0, 0, 0)";
}

} // namespace Orvak::Pelto::League
