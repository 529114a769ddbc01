#pragma once

#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Reactive/Variable.h"
#include "Pelto/Tournament/Models/TournamentData.h"

namespace Orvak::Pelto {
struct PeltoConfig;
}

namespace Orvak::Pelto::Tournament {

/// Follows the game's daily prize draw, in which each of a player's tickets is one entry.
class CloudTournament final {
public:
    explicit CloudTournament(PeltoCore& core);

    void SetupDatabaseReferences(const PeltoConfig& config);
    /// The totals and the tiers change with every score of every player, so they are followed only while on screen.
    void EnableListeners(bool enable);
    void RefreshPlayerTickets(int tickets) { _playerTickets.SetValue(tickets); }

    [[nodiscard]] IReadableData<Tournament::EventIdData> EventIdData() const { return _eventIdData; }
    [[nodiscard]] IReadableData<Tournament::TournamentData> TournamentData() const { return _tournamentData; }
    /// Whether the draw is running.
    [[nodiscard]] Variable<bool>& IsValid() { return _isValid; }
    /// Keeps its last text when the draw ends.
    [[nodiscard]] IReadableData<std::string> TimeRemaining() const { return _timeRemaining; }

    [[nodiscard]] IReadableData<int> PlayerTickets() const { return _playerTickets; }
    [[nodiscard]] IReadableData<std::int64_t> TotalTickets() const { return _totalTickets; }
    [[nodiscard]] IReadableData<std::int64_t> TotalPlayers() const { return _totalPlayers; }

    /// The largest first.
    [[nodiscard]] IReadableData<std::vector<JackpotPrize>> JackpotPrizes() const { return _jackpotPrizes; }
    [[nodiscard]] IReadableData<std::int64_t> TopJackpotPrize() const { return _topJackpotPrize; }
    [[nodiscard]] IReadableData<std::int64_t> TotalJackpotPrizes() const { return _totalJackpotPrizes; }
    [[nodiscard]] IReadableData<std::vector<RunnerUpPrize>> RunnerUpPrizes() const { return _runnerUpPrizes; }
    [[nodiscard]] IReadableData<std::int64_t> TotalRunnerUpPrizes() const { return _totalRunnerUpPrizes; }

    /// Lets the statistics count up only the first time that they are shown in a run.
    [[nodiscard]] bool ShownAnimatedStats() const { return _shownAnimatedStats; }
    void SetShownAnimatedStats(bool shown) { _shownAnimatedStats = shown; }

private:
    void OnEventId(const Platform::DataSnapshot& record);
    Task<> HandleEventId(Tournament::EventIdData event);
    void HandlePlayerTickets(const Tournament::EventIdData& event);
    void StartListeners();
    void StopListeners();
    void SetJackpots(std::vector<JackpotPrize> tiers);
    void SetRunnersUp(std::vector<RunnerUpPrize> tiers);
    void CountDown(DateTime now);

    PeltoCore& _core;
    Variable<Tournament::EventIdData> _eventIdData;
    Variable<Tournament::TournamentData> _tournamentData;
    Variable<bool> _isValid;
    Variable<std::string> _timeRemaining;
    Variable<int> _playerTickets;
    Variable<std::int64_t> _totalTickets;
    Variable<std::int64_t> _totalPlayers;
    Variable<std::vector<JackpotPrize>> _jackpotPrizes;
    Variable<std::int64_t> _topJackpotPrize;
    Variable<std::int64_t> _totalJackpotPrizes;
    Variable<std::vector<RunnerUpPrize>> _runnerUpPrizes;
    Variable<std::int64_t> _totalRunnerUpPrizes;
    bool _shownAnimatedStats = false;

    bool _allowListeners = false;
    /// The event that was running when it was loaded. None during a load.
    std::optional<Tournament::EventIdData> _runningEvent;
    /// Counts the loads, so that one which was overtaken can tell.
    int _latestLoad = 0;

    DatabaseListener _eventIdListener;
    DatabaseListener _playerTicketsListener;
    DatabaseListener _totalTicketsListener;
    DatabaseListener _totalPlayersListener;
    DatabaseListener _jackpotsListener;
    DatabaseListener _runnersUpListener;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::Tournament
