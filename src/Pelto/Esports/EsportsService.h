#pragma once

#include "Pelto/Core/Outbox.h"
#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Esports/EsportsBankData.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Reactive/Variable.h"
#include "Pelto/Service/RoundService.h"

namespace Orvak::Platform {
class ICloudApp;
}

namespace Orvak::Pelto::Tournament {
class CloudTournament;
}

namespace Orvak::Pelto::Esports {

/// What leagues, duels and avatars share of the esports backend.
class EsportsService final {
public:
    EsportsService(Platform::ICloudApp& app, PeltoCore& core, Tournament::CloudTournament& cloudTournament);

    /// Follows the signed-in player's bank for the rest of the run, in a game that supports avatars.
    void SetupDatabaseReference();

    [[nodiscard]] IReadableData<EsportsBankData> EsportsBank() const { return _esportsBank; }
    [[nodiscard]] bool CanSpendCubes(std::int64_t cost) const { return _esportsBank.Value().Cubes >= cost; }
    [[nodiscard]] bool CanSpendBolts(std::int64_t cost) const { return _esportsBank.Value().Bolts >= cost; }
    [[nodiscard]] bool CanGiveVipDailyBonus(DateTime utcNow) const;
    [[nodiscard]] TimeSpan VipDailyBonusTimeRemaining(DateTime utcNow) const;

    /// The intent says what the round is played for.
    Task<RoundService::StartRoundResponse> RequestStartRound(std::optional<DynamicMap> intent);
    Task<RoundService::StartDuelRoundResponse> RequestStartDuelRound(DynamicMap intent);
    Task<std::optional<RoundService::FinishRoundResponse>> RequestFinishRound(
        std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData);

    /// A round for nothing but tickets. A failure also shows the fatal-error alert.
    Task<RoundService::StartRoundResponse> StartStandardRound() { return AlertOnFailure(RequestStartRound({})); }
    /// Finishes a round of any kind, and takes over the player's new total of draw tickets. The finish is kept on disk
    /// before the call returns, so that a run which ends before the server has it sends it at the next start.
    Task<> FinishStandardRound(std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData);
    /// Schedules the finish of each round that the signed-in player finished in an earlier run, unheard by the server.
    void FinishKeptRounds();

    /// Passes on the outcome of `start`, and shows a failure in the fatal-error alert too.
    template <class Response>
    Task<Response> AlertOnFailure(Task<Response> start) {
        try {
            co_return co_await start;
        } catch (const std::exception& error) {
            _peltoCore.ShowFatalError(error.what());
            throw;
        }
    }

private:
    Task<> FinishKeptRound(std::string userId, Outbox::Letter letter);
    void BankChanged(const Platform::DataSnapshot& snapshot);

    Platform::ICloudApp& _app;
    PeltoCore& _peltoCore;
    Tournament::CloudTournament& _cloudTournament;
    Variable<EsportsBankData> _esportsBank;
    DatabaseListener _bankListener;
};

} // namespace Orvak::Pelto::Esports
