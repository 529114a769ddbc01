#pragma once

#include "Pelto/Betting/Models/DuelMatchData.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::Betting {

/// What a row of a list binds to. It stays the same object while its list keeps the same duels.
class DuelMatchWrapper final {
public:
    DuelMatchWrapper(DuelMatchData data, DateTime utcNow) : _data(std::move(data)), _utcNow(utcNow) {}

    [[nodiscard]] const DuelMatchData& Data() const { return _data; }
    [[nodiscard]] const std::string& DuelId() const { return _data.DuelId; }
    /// Notifies at each refresh, when `Data` is already the new one.
    [[nodiscard]] IReadableData<DateTime> UtcNow() const { return _utcNow; }

    void RefreshData(const DuelMatchData& data, DateTime utcNow);

private:
    DuelMatchData _data;
    Variable<DateTime> _utcNow;
};

using DuelMatchWrappers = std::vector<std::shared_ptr<DuelMatchWrapper>>;

/// The player's duels, sorted into active and archived ones, the latest first. Changes show at the next `Refresh`.
class DuelLists final {
public:
    /// Each of the two is published only when a duel enters or leaves it.
    [[nodiscard]] IReadableData<DuelMatchWrappers> Active() const { return _active; }
    [[nodiscard]] IReadableData<DuelMatchWrappers> Archived() const { return _archived; }
    /// How many results and refunds wait for the player.
    [[nodiscard]] IReadableData<int> ClaimableCount() const { return _claimableCount; }

    void Reset(std::vector<DuelMatchData> duels) { _duels = std::move(duels); }
    /// Adds the duel, or replaces the one with its id.
    void Put(DuelMatchData duel);
    void Refresh(DateTime utcNow);

private:
    std::vector<DuelMatchData> _duels;
    Variable<DuelMatchWrappers> _active;
    Variable<DuelMatchWrappers> _archived;
    Variable<int> _claimableCount{0};
};

} // namespace Orvak::Pelto::Betting
