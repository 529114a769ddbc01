#pragma once

#include "Pelto/Avatar/Models/AvatarItems.h"

#include <vector>

namespace Orvak::Pelto::Betting {

enum class DuelStatus { SearchingOpponent, WaitingOpponent, ClaimResults, RequestRefund, Won, Lost, Draw, Refunded };

struct DuelMatchOpponent {
    static DuelMatchOpponent FromDataObject(const DataObject& record);

    DateTime AttemptDeadline;
    std::int64_t XpReward = 0;
    std::int64_t Level = 0;
    std::string OrvakId;
    std::string UserId;
    std::optional<std::int64_t> Score;
    std::optional<Avatar::CombinedMetadata> AvatarMetadata;
};

/// One duel as its player sees it. Only the backend writes the record.
struct DuelMatchData {
    DuelMatchData(std::string duelId, DateTime utcNow, const DataObject& record);

    /// Records of other types share the node, and are ignored everywhere.
    static bool IsBoltDuel(const DataObject& record);
    static std::vector<DuelMatchData> ParseAllDuelsData(DateTime utcNow, const DataObject& duels);

    void RefreshData(DateTime utcNow, const DataObject& record);
    /// What `Status` should be at that time. The passing of a deadline changes it without any word from the backend.
    [[nodiscard]] DuelStatus RefreshStatus(DateTime utcNow) const;

    [[nodiscard]] bool IsArchived() const { return Status >= DuelStatus::Won; }
    [[nodiscard]] bool NeedsClaim() const {
        return Status == DuelStatus::ClaimResults || Status == DuelStatus::RequestRefund;
    }
    [[nodiscard]] std::int64_t DrawReward() const { return BoltsReward / 2; }

    std::string DuelId;
    DateTime AttemptDeadline;
    /// The record has no time of its own for this, so it is the attempt's deadline.
    std::optional<DateTime> DuelFinishedAt;
    DateTime JoinExpiresAt;
    DateTime JoinedAt;
    std::string RoundId;
    std::int64_t BoltsReward = 0;
    std::int64_t EntryFee = 0;
    std::int64_t XpReward = 0;
    std::optional<std::int64_t> Score;
    bool RewardsClaimed = false;
    std::optional<DuelMatchOpponent> Opponent;
    DuelStatus Status = DuelStatus::SearchingOpponent;
};

} // namespace Orvak::Pelto::Betting
