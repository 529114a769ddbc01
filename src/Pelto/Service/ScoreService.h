#pragma once

#include "Base/Dynamic.h"
#include "Base/Task.h"

namespace Orvak::Pelto {

class PeltoCore;

namespace Tournament {
class CloudTournament;
}

/// Enters the tickets of a finished level into the daily draw.
class ScoreService final {
public:
    /// A game's record of one level.
    struct IScoreData {
        virtual ~IScoreData() = default;

        /// The game's own members by name. "tickets" is added to them.
        [[nodiscard]] virtual DynamicMap Members() const { return {}; }

        int tickets = 0;
    };

    ScoreService(PeltoCore& core, Tournament::CloudTournament& tournament) : _core(core), _tournament(tournament) {}

    /// The player's tickets rise before the request leaves, and stay raised if it fails. The record is read during
    /// the call and need not outlive it.
    Task<> SubmitScore(const IScoreData& scoreData);

private:
    Task<> Submit(DynamicMap record, int tickets);

    PeltoCore& _core;
    Tournament::CloudTournament& _tournament;
};

} // namespace Orvak::Pelto
