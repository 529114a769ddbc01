/*
 * Keeps the player's bolt duels in step with the database and sends the requests that start,
 * finish and claim them. Two listeners feed separate state: DuelChanged fills the lists, while
 * CurrentDuelChanged publishes the one record being played. The one-second tick refreshes the
 * lists, so a duel can change status with no new data. SetupDatabaseReference has to run before
 * PlayDuelForTier, or the started duel is not followed.
 */
#include "Pelto/Betting/BettingService.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Betting/Utility/BettingUtility.h"
#include "Pelto/Core/CloudKitUtility.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Profile/CloudProfile.h"

namespace Orvak::Pelto::Betting {
namespace {

std::optional<DuelMatchData> ReadBoltDuel(const Platform::DataSnapshot& snapshot) {
    const DataObject record(snapshot.value);
    // Existence is tested first, so the type of a missing record is never read. Both listeners
    // ignore an empty result, so a deleted duel leaves the last known data in place.
    if (!snapshot.Exists() || !DuelMatchData::IsBoltDuel(record)) return std::nullopt;
    return DuelMatchData(snapshot.key, TimeUtility::TimeNow(), record);
}

} // namespace

BettingService::BettingService(Platform::ICloudApp& app, PeltoCore& core, Profile::CloudProfile& cloudProfile,
    Esports::EsportsService& esportsService)
    : _app(app),
      _peltoCore(core),
      _esportsService(esportsService),
      _duelsListener(core, std::bind_front(&BettingService::DuelChanged, this)),
      _currentDuelListener(core, std::bind_front(&BettingService::CurrentDuelChanged, this)) {
    cloudProfile.PlayerAbilities()
        .Subscribe([this](const Profile::PlayerAbilitiesData& abilities) {
            // Either source is enough, but the value is worked out only when the abilities notify.
            // A change of the boot-up config alone does not reach GameHasBetting until then.
            const bool isOffered = _peltoCore.GameBootupConfig().HasBetting() || abilities.AllowBetting();
            _gameHasBetting.SetValue(GameSupportsBetting() && isOffered);
        })
        .AddTo(_subscriptionGroup);
    core.OneSecondTickTock().Subscribe([this](DateTime now) { _lists.Refresh(now); }).AddTo(_subscriptionGroup);
}

bool BettingService::GameSupportsBetting() const {
    return _peltoCore.PeltoConfig().GameSupportsBetting();
}

void BettingService::SetupDatabaseReference() {
    if (!GameSupportsBetting()) return;
    _duelsReference = DatabaseUtility::EsportsDatabaseRootReference(_app).Child(
        "matches/" + _peltoCore.AuthControl().User().UserId() + "/duels");
    // Ascending order puts the latest joins at the end, so with 250 duels the 50 joined first are
    // left out.
    LoadDuels(_duelsReference->OrderByChild("joinedAt").LimitToLast(MaxListedDuels));
}

Task<> BettingService::LoadDuels(Platform::DatabaseQuery query) {
    const auto read = co_await CloudKitUtility::HandleDataTask(query.Get(), "Query duels");
    // This delivers every duel again, so it also makes up for a read that failed.
    _duelsListener.ListenToChildren(query);
    // Without data the lists are left alone. The duels then come in through DuelChanged and show
    // at the next tick.
    if (!read.resultData) co_return;
    _lists.Reset(DuelMatchData::ParseAllDuelsData(TimeUtility::TimeNow(), DataObject(read.resultData->value)));
    _lists.Refresh(_peltoCore.OneSecondTickTock().Value());
}

void BettingService::DuelChanged(const Platform::DataSnapshot& snapshot) {
    if (auto duel = ReadBoltDuel(snapshot)) _lists.Put(std::move(*duel));
}

Task<> BettingService::InitBoltTiers(std::string idToken) {
    if (!GameSupportsBetting()) co_return;
    try {
        // A reply without tiers clears the earlier value, while an exception leaves it as it was.
        _boltTiers.SetValue(co_await BettingUtility::RequestBoltTiers(idToken, _peltoCore));
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
}

Task<> BettingService::PlayDuelForTier(std::string tierId, TimeSpan minimumDuration) {
    // Taken before the start, so the plug-in's own time counts towards the minimum: with 3 seconds
    // asked and 1 spent starting, the delay is 2, and after 4 there is none.
    const DateTime earliestEnd = TimeUtility::TimeNow() + minimumDuration;
    FollowCurrentDuel(co_await _bettingPlugin->StartNewDuelRound(tierId));
    if (const TimeSpan rest = earliestEnd - TimeUtility::TimeNow(); rest > TimeSpan()) co_await Delay(rest);
}

void BettingService::FollowCurrentDuel(const IBettingPlugin::StartedRound& round) {
    // Stopped even when no round came back, so the previous duel can't go on changing the current
    // one.
    _currentDuelListener.Stop();
    if (round && _duelsReference) _currentDuelListener.Listen(_duelsReference->Child(round->DuelId));
}

void BettingService::CurrentDuelChanged(const Platform::DataSnapshot& snapshot) {
    if (auto duel = ReadBoltDuel(snapshot)) _currentDuel.SetValue(std::move(duel));
}

void BettingService::DuelAboutToEnd() {
    // Stopping comes first, so that a late change can't bring the duel back after it is cleared.
    _currentDuelListener.Stop();
    _currentDuel.SetValue(std::nullopt);
}

// Completes normally even if the token or the request fails, so completion is no proof of a
// payout.
Task<> BettingService::ClaimDuelReward(std::string duelId) {
    try {
        const std::string idToken = co_await _peltoCore.AuthControl().FetchBearerToken();
        co_await BettingUtility::RequestClaimRewards(idToken, duelId, _peltoCore);
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
}

void BettingService::SetBettingPlugin(std::shared_ptr<IBettingPlugin> plugin) {
    if (!plugin) return PeltoAnalytics::ReportUnexpectedState("Betting plugin null");
    if (!dynamic_cast<NullBettingPlugin*>(_bettingPlugin.get()))
        return PeltoAnalytics::ReportUnexpectedState("Betting plugin already set");
    _bettingPlugin = std::move(plugin);
}

Task<RoundService::StartDuelRoundResponse> BettingService::StartDuelRound(std::string tierId) {
    const int bolts = _esportsService.EsportsBank().Value().Bolts;
    return _esportsService.AlertOnFailure(
        _esportsService.RequestStartDuelRound({{"type", "boltDuel"}, {"tierId", tierId}, {"currentBolts", bolts}}));
}

Task<> BettingService::FinishDuelRound(std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData) {
    return _esportsService.FinishStandardRound(std::move(roundId), std::move(moves), analyticsData);
}

} // namespace Orvak::Pelto::Betting
