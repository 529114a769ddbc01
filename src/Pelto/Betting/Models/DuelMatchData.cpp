/*
 * Turns a duel's database record into typed data and derives its status from scores, claim flag
 * and deadlines. The constructor and RefreshData read the whole record and finish with
 * RefreshStatus, which only computes; its callers store the result in Status. IsArchived compares
 * with Won, so the order of the DuelStatus values matters.
 */
#include "Pelto/Betting/Models/DuelMatchData.h"

#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/TimeUtility.h"

namespace Orvak::Pelto::Betting {
namespace {

constexpr std::string_view MissingText = "<null>";

// The division drops the fraction: 1999 milliseconds become second 1. A missing time reads as 0,
// the epoch, and so counts as long past.
DateTime WholeSecondOf(std::int64_t unixMilliseconds) {
    return TimeUtility::FromUnixTime(unixMilliseconds / 1000);
}

DateTime TimeOrReport(const DataObject& record, std::string_view key) {
    return WholeSecondOf(record.LongOrReport(key, 0));
}

} // namespace

DuelMatchOpponent DuelMatchOpponent::FromDataObject(const DataObject& record) {
    return {
        .AttemptDeadline = TimeOrReport(record, "attemptDeadline"),
        .XpReward = record.LongOrReport("xpReward", 0),
        .Level = record.LongOrReport("level", 0),
        .OrvakId = record.StringOrReport("orvakId", MissingText),
        .UserId = record.StringOrReport("userId", MissingText),
        .Score = record.OptionalLong("score"),
        .AvatarMetadata = Avatar::CombinedMetadata::ReadIfComplete(record.ChildOrEmpty("avatar")),
    };
}

DuelMatchData::DuelMatchData(std::string duelId, DateTime utcNow, const DataObject& record)
    : DuelId(std::move(duelId)) {
    RefreshData(utcNow, record);
}

bool DuelMatchData::IsBoltDuel(const DataObject& record) {
    return record.StringOrReport("type", MissingText) == "boltDuel";
}

std::vector<DuelMatchData> DuelMatchData::ParseAllDuelsData(DateTime utcNow, const DataObject& duels) {
    std::vector<DuelMatchData> parsed;
    for (const std::string& duelId : duels.Keys()) {
        const DataObject record = duels.ChildOrEmpty(duelId);
        if (IsBoltDuel(record)) parsed.emplace_back(duelId, utcNow, record);
    }
    return parsed;
}

void DuelMatchData::RefreshData(DateTime utcNow, const DataObject& record) {
    AttemptDeadline = TimeOrReport(record, "attemptDeadline");
    // The key itself is tested, since AttemptDeadline holds the epoch when it is missing.
    DuelFinishedAt = record.RawDictionary().Has("attemptDeadline") ? std::optional(AttemptDeadline) : std::nullopt;
    JoinExpiresAt = TimeOrReport(record, "joinExpiresAt");
    JoinedAt = TimeOrReport(record, "joinedAt");
    RoundId = record.StringOrReport("roundId", MissingText);
    BoltsReward = record.LongOrReport("boltsReward", 0);
    EntryFee = record.LongOrReport("entryFee", 0);
    XpReward = record.LongOrReport("xpReward", 0);
    Score = record.OptionalLong("score");
    RewardsClaimed = record.OptionalBool("rewardsClaimed").value_or(false);
    const std::optional<DataObject> opponent = record.OptionalChild("opponent");
    Opponent = opponent ? std::optional(DuelMatchOpponent::FromDataObject(*opponent)) : std::nullopt;
    // Must come last, as it reads the fields set above.
    Status = RefreshStatus(utcNow);
}

// The opponent's score settles the duel, whatever the deadlines. Until the reward is claimed the
// status stays ClaimResults: 500 against 450 turns to Won only once RewardsClaimed is set.
DuelStatus DuelMatchData::RefreshStatus(DateTime utcNow) const {
    using enum DuelStatus;
    if (Opponent && Opponent->Score) {
        if (!RewardsClaimed) return ClaimResults;
        if (!Score) return RequestRefund;
        if (*Score == *Opponent->Score) return Draw;
        return *Score > *Opponent->Score ? Won : Lost;
    }
    // With an opponent, their time to play counts; before that, the time left for someone to join.
    // At the exact deadline the duel still waits.
    const DateTime deadline = Opponent ? Opponent->AttemptDeadline : JoinExpiresAt;
    if (deadline < utcNow) return RewardsClaimed ? Refunded : RequestRefund;
    return Opponent ? WaitingOpponent : SearchingOpponent;
}

} // namespace Orvak::Pelto::Betting
