#pragma once

#include "Base/Dynamic.h"
#include "Base/Task.h"
#include "Pelto/Core/Outbox.h"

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

    /// A record encrypted as the server receives it, and kept in the outbox of the player who earned it.
    struct KeptScore {
        std::string userId;
        Outbox::Letter letter;
    };

    ScoreService(PeltoCore& core, Tournament::CloudTournament& tournament) : _core(core), _tournament(tournament) {}

    /// Keeps the record on disk before it returns, so that a run that ends before the server has it sends it at the
    /// next start. Call it before the player is shown what the record earns.
    KeptScore Keep(const IScoreData& scoreData) const;
    /// The player's tickets rise before the request leaves, and stay raised if it fails. The score leaves the outbox
    /// once the server has answered, and is not sent for a player other than the one who earned it.
    Task<> SubmitScore(KeptScore score) { return Send(std::move(score), true); }
    /// Keeps the record at once and sends it. The record need not outlive the call.
    Task<> SubmitScore(const IScoreData& scoreData) { return SubmitScore(Keep(scoreData)); }
    /// Schedules a submission of each score that the signed-in player kept in an earlier run.
    void SubmitKeptScores();

private:
    Task<> Send(KeptScore score, bool raisesTickets);

    PeltoCore& _core;
    Tournament::CloudTournament& _tournament;
};

} // namespace Orvak::Pelto
