#pragma once

#include "Pelto/Avatar/Models/AvatarItems.h"
#include "Pelto/League/Models/DailyGroupAttempt.h"

#include <span>

namespace Orvak::Pelto::League {

/// The three attempts that count.
struct BestScores {
    int total = 0;
    std::string text; ///< As "(1,200 + 500 + 0)".
};

/// A player's standing in a daily group.
class IDailyGroupMember {
public:
    virtual ~IDailyGroupMember() = default;

    [[nodiscard]] const std::string& UserId() const { return _userId; }
    [[nodiscard]] const std::string& OrvakId() const { return _orvakId; }
    [[nodiscard]] virtual DateTime JoinedAt() const = 0;
    [[nodiscard]] const std::optional<Avatar::CombinedMetadata>& AvatarMetadata() const { return _avatarMetadata; }
    [[nodiscard]] const std::vector<DailyGroupAttempt>& Attempts() const { return _attempts; }
    [[nodiscard]] AttemptGrid Grid() const;
    [[nodiscard]] bool IsVip() const { return _isVip; }
    [[nodiscard]] int DailyBestScore() const { return _dailyBestScore; }
    [[nodiscard]] const BestScores& AttemptBestScores() const { return _bestScores; }
    /// The day's best score and the three best attempts together.
    [[nodiscard]] int LeagueScore() const;
    /// Whether no score has been posted yet.
    [[nodiscard]] bool IsFirstAttempt() const;
    [[nodiscard]] virtual int MissedAttemptsCount() const = 0;
    /// Empty for `Limbo`.
    [[nodiscard]] virtual std::span<const DailyGroupAttempt> AttemptsForPeriod(LeagueTime::Period period) const = 0;

    /// Reads an entry of the group's "members".
    virtual void SetMemberData(const DataObject& entry) = 0;
    /// Reads an entry of the group's "records".
    virtual void SetRecord(const DataObject& entry) = 0;
    virtual void SetPeriod(LeagueTime::Period period) = 0;
    /// Returns whether that changed anything.
    virtual bool UpdateVipStatus(bool isVip) = 0;

protected:
    IDailyGroupMember(std::string userId, LeagueTime::Period period);

    std::string _userId;
    std::string _orvakId;
    std::optional<Avatar::CombinedMetadata> _avatarMetadata;
    std::vector<DailyGroupAttempt> _attempts;
    bool _isVip = false;
    int _dailyBestScore = 0;
    BestScores _bestScores;
};

/// Never null.
using MemberPointer = std::shared_ptr<IDailyGroupMember>;

class DailyGroupMember final : public IDailyGroupMember {
public:
    DailyGroupMember(std::string userId, LeagueTime::Period period);

    [[nodiscard]] DateTime JoinedAt() const override { return _joinedAt; }
    [[nodiscard]] int MissedAttemptsCount() const override;
    [[nodiscard]] std::span<const DailyGroupAttempt> AttemptsForPeriod(LeagueTime::Period period) const override;

    void SetMemberData(const DataObject& entry) override;
    void SetRecord(const DataObject& entry) override;
    void SetPeriod(LeagueTime::Period period) override;
    bool UpdateVipStatus(bool isVip) override;

private:
    void RecomputeLeagueScore();

    DateTime _joinedAt = MinDateTime;
};

/// Stands for the player until a group has been read. It has no attempt to take, and has missed none.
class NullDailyGroupMember final : public IDailyGroupMember {
public:
    NullDailyGroupMember();

    [[nodiscard]] DateTime JoinedAt() const override { return Clock::UtcNow(); }
    [[nodiscard]] int MissedAttemptsCount() const override { return 0; }
    [[nodiscard]] std::span<const DailyGroupAttempt> AttemptsForPeriod(LeagueTime::Period) const override { return {}; }

    void SetMemberData(const DataObject&) override {}
    void SetRecord(const DataObject&) override {}
    void SetPeriod(LeagueTime::Period) override {}
    bool UpdateVipStatus(bool) override { return false; }
};

} // namespace Orvak::Pelto::League
