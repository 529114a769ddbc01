/*
 * Publishes the current draw as observable values that follow the database. A change of the event
 * id starts a load of the draw's schedule, and its outcome decides whether the draw is valid and
 * which nodes are followed. The totals and tiers are followed only while listeners are allowed and
 * a running event is loaded; the player's own tickets do not depend on the former. A tick each
 * second updates the remaining time and ends the draw.
 */
#include "Pelto/Tournament/CloudTournament.h"

#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/PeltoCore.h"

#include <algorithm>

namespace Orvak::Pelto::Tournament {

using Platform::DataSnapshot;

namespace {

// Keeps the totals and tiers from dropping out when their node is missing. HandleEventId therefore
// has to reset them itself when no draw is running.
constexpr auto KeepLastValue = DatabaseListener::MissingNode::Ignore;

/// Lets a bare number be read as tolerantly as the field of a record.
DataObject AsField(const DataSnapshot& node) {
    // A node "players" with the value 12 becomes the record {players: 12}, from which its own key
    // is then read.
    return DataObject(DynamicMap{{node.key, node.value}});
}

int ReadInt(const DataSnapshot& node) {
    return AsField(node).OptionalInt(node.key).value_or(0);
}

std::int64_t ReadLong(const DataSnapshot& node) {
    return AsField(node).OptionalLong(node.key).value_or(0);
}

std::vector<PrizeTier> ReadTiers(const DataSnapshot& node) {
    std::vector<PrizeTier> tiers;
    for (const DataObject& record : DataObject::CreateFromList(node.value)) tiers.emplace_back(record);
    return tiers;
}

// One prize of 5000 and ten of 100 give 5000 + 1000 = 6000.
std::int64_t TotalOf(const std::vector<PrizeTier>& tiers) {
    std::int64_t total = 0;
    for (const PrizeTier& tier : tiers) total += tier.Count * tier.Amount;
    return total;
}

} // namespace

// The callbacks capture `this`, so the object has to stay at one address. No listener follows a
// path until Listen gives it one.
CloudTournament::CloudTournament(PeltoCore& core)
    : _core(core),
      _eventIdListener(core, [this](const DataSnapshot& node) { OnEventId(node); }),
      _playerTicketsListener(core, [this](const DataSnapshot& node) { _playerTickets.SetValue(ReadInt(node)); }),
      _totalTicketsListener(
          core, [this](const DataSnapshot& node) { _totalTickets.SetValue(ReadLong(node)); }, KeepLastValue),
      _totalPlayersListener(
          core, [this](const DataSnapshot& node) { _totalPlayers.SetValue(ReadLong(node)); }, KeepLastValue),
      _jackpotsListener(
          core, [this](const DataSnapshot& node) { SetJackpots(ReadTiers(node)); }, KeepLastValue),
      _runnersUpListener(core, [this](const DataSnapshot& node) { SetRunnersUp(ReadTiers(node)); }, KeepLastValue) {
    core.OneSecondTickTock().Subscribe([this](DateTime now) { CountDown(now); }).AddTo(_subscriptions);
}

void CloudTournament::SetupDatabaseReferences(const PeltoConfig& config) {
    _eventIdListener.Listen(EventIdData::PathForGame(config.GameId()));
}

void CloudTournament::EnableListeners(bool enable) {
    // `exchange` gives the previous setting, so a repeated call with the same value neither
    // restarts nor stops anything.
    if (std::exchange(_allowListeners, enable) == enable) return;
    if (enable) {
        StartListeners();
    } else {
        StopListeners();
    }
}

void CloudTournament::OnEventId(const DataSnapshot& record) {
    const auto event = EventIdData::FromSnapshot(record);
    _eventIdData.SetValue(event);
    OLog::Info("EventId changed: " + event.EventId);
    // Not awaited, so this returns without waiting for the load. The coroutine has its own copy of
    // the event, since the local one ends here.
    HandleEventId(event);
}

Task<> CloudTournament::HandleEventId(Tournament::EventIdData event) {
    // If load 1 is still waiting when load 2 begins, `_latestLoad` is 2 by the time load 1
    // resumes, and it leaves without publishing its outdated draw.
    const int load = ++_latestLoad;
    StopListeners();
    // Keeps EnableListeners from following the previous event during the load.
    _runningEvent.reset();

    // With an empty id this stays the default, which is not valid, so "no draw" takes the same
    // path as a draw that is not running.
    Tournament::TournamentData data;
    if (!event.EventId.empty()) {
        data = co_await TournamentData::CreateTournamentData(
            _core.GameBootupConfig().HasJackpots(), DatabaseUtility::DefaultDatabaseRootReference(), event.EventId);
    }
    if (load != _latestLoad) co_return;

    const bool valid = data.IsValid();
    if (valid) {
        _runningEvent = event;
    } else {
        _totalTickets.SetValue(0);
        _totalPlayers.SetValue(0);
        SetJackpots({});
        SetRunnersUp({});
    }
    _isValid.SetValue(valid);
    // Has to come after `_isValid` is set, because it reads that value to decide whether to
    // listen.
    HandlePlayerTickets(event);
    _tournamentData.SetValue(std::move(data));
    // Read after the wait, so a change made through EnableListeners during the load counts.
    if (_allowListeners) StartListeners();
}

void CloudTournament::HandlePlayerTickets(const Tournament::EventIdData& event) {
    const Auth::UserWrapper& user = _core.AuthControl().User();
    if (_isValid.Value() && user.IsSignedIn()) {
        _playerTicketsListener.Listen(event.Path("entries/" + user.UserId() + "/score"));
    } else {
        // Stopped before the reset, so that the tickets of an earlier draw are no longer followed
        // when 0 is published.
        _playerTicketsListener.Stop();
        _playerTickets.SetValue(0);
    }
}

void CloudTournament::StartListeners() {
    if (!_runningEvent) return;
    _totalTicketsListener.Listen(_runningEvent->Path("stats/scoreSum"));
    _totalPlayersListener.Listen(_runningEvent->Path("stats/players"));
    // Without jackpots the prizes are fixed and come with the loaded TournamentData, so the tiers
    // need no listener.
    if (!_core.GameBootupConfig().HasJackpots()) return;
    _jackpotsListener.Listen(_runningEvent->Path("draw/jackpots"));
    _runnersUpListener.Listen(_runningEvent->Path("draw/runnersUp"));
}

void CloudTournament::StopListeners() {
    _totalTicketsListener.Stop();
    _totalPlayersListener.Stop();
    _jackpotsListener.Stop();
    _runnersUpListener.Stop();
}

void CloudTournament::SetJackpots(std::vector<JackpotPrize> tiers) {
    // The front is then the top prize, and tiers of equal amount keep their order from the
    // database. The figures below have to be taken before the list is moved away.
    std::ranges::stable_sort(tiers, std::greater(), &JackpotPrize::Amount);
    _topJackpotPrize.SetValue(tiers.empty() ? 0 : tiers.front().Amount);
    _totalJackpotPrizes.SetValue(TotalOf(tiers));
    _jackpotPrizes.SetValue(std::move(tiers));
}

void CloudTournament::SetRunnersUp(std::vector<RunnerUpPrize> tiers) {
    _totalRunnerUpPrizes.SetValue(TotalOf(tiers));
    _runnerUpPrizes.SetValue(std::move(tiers));
}

void CloudTournament::CountDown(DateTime now) {
    if (!_isValid.Value()) return;
    const Tournament::TournamentData& data = _tournamentData.Value();
    if (data.HasEnded()) {
        // Later ticks return at the first line, which leaves the last text, totals and tiers as
        // they are.
        _isValid.SetValue(false);
    } else {
        _timeRemaining.SetValue(TimeUtility::TimeSpanToString(data.EndDate - now));
    }
}

} // namespace Orvak::Pelto::Tournament
