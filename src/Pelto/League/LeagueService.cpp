/*
 * Ties the backend's league data, the league clock and the live standings together. Metadata
 * enters through SetLeagueData, which stores it and points the group listener at that group's
 * database node; the listener's snapshots refill _leaguePlayers. RequestNextAttemptAction then
 * combines joined flag, day, period, VIP flag and standings to pick the player's next step. Starts
 * and finishes also go into _attemptEvents, so that choice can show them before the group's record
 * does. SetupDatabaseReference has to run before metadata arrives, because FollowGroup listens to
 * nothing without a root and is not run again until the next SetLeagueData.
 */
#include "Pelto/League/LeagueService.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/League/Utility/LeagueUtility.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Profile/CloudProfile.h"

namespace Orvak::Pelto::League {
namespace {

using Period = LeagueTime::Period;

// Uses the date at the moment of the call. For Limbo the result is simply now.
DateTime EndOf(Period period) {
    return LeagueTime::PeriodDateTime(TimeUtility::TimeNow(), period).end;
}

// Calling an empty std::function throws, so this check lets a game leave out the actions it does
// not handle.
template <class... Data>
void CallIfSet(const std::function<void(const Data&...)>& action, const Data&... data) {
    if (action) action(data...);
}

} // namespace

// Members are built in the order the class declares them: the clock needs _hasGameVip, and the
// standings keep a reference to the clock. _groupListener is declared last and so is destroyed
// first, while the _leaguePlayers that its callback uses still exists.
LeagueService::LeagueService(Platform::ICloudApp& app, PeltoCore& core, Profile::CloudProfile& cloudProfile,
    UI::WizardController& wizardController, IapService& iapService, Avatar::AvatarService& avatarService,
    Esports::EsportsService& esportsService)
    : _app(app),
      _core(core),
      _cloudProfile(cloudProfile),
      _wizardController(wizardController),
      _avatarService(avatarService),
      _esportsService(esportsService),
      _hasGameVip(iapService.HasGameVip()),
      _leagueTime(core.OneSecondTickTock(), _hasGameVip),
      _leaguePlayers(core.AuthControl(), _leagueTime, _hasGameVip),
      _groupListener(
          core, [this](const Platform::DataSnapshot& node) { _leaguePlayers.RefreshMembers(DataObject(node.value)); },
          DatabaseListener::MissingNode::Ignore) {}

void LeagueService::SetupDatabaseReference() {
    _databaseRoot = DatabaseUtility::EsportsDatabaseRootReference(_app);
}

Task<> LeagueService::LoadLeaguesConfiguration(std::string bearerToken) {
    if (!_core.PeltoConfig().GameSupportsLeagues()) co_return;
    const auto configuration = co_await LeagueUtility::RequestLeaguesConfiguration(bearerToken, _core);
    // A game without leagues has already returned quietly; here the answer is required. The throw
    // leaves the previous configuration in place.
    if (!configuration) throw std::runtime_error("The leagues could not be loaded.");
    _configuration.SetValue(*configuration);
}

Task<> LeagueService::RequestLeagueData(std::string bearerToken) {
    if (!_core.PeltoConfig().GameSupportsLeagues()) co_return;
    // An empty answer is stored too: it clears the metadata and the joined flag.
    SetLeagueData(co_await LeagueUtility::RequestLeagueData(bearerToken, _core));
}

Task<std::optional<LeagueConfig>> LeagueService::AssignDailyGroup() {
    const std::string bearerToken = co_await _core.AuthControl().FetchBearerToken();
    const std::optional<LeagueMetadata> metadata = co_await LeagueUtility::AssignDailyGroup(bearerToken, _core);
    // Runs before the check for an empty result, so that an answer without a group also drops the
    // old group and stops following it.
    SetLeagueData(metadata);
    if (!metadata) co_return std::nullopt;
    co_return _configuration.Value().ConfigForId(metadata->leagueId);
}

// The joined flag is set last, so whoever reacts to it finds the metadata stored and the listener
// already moved.
void LeagueService::SetLeagueData(const std::optional<LeagueMetadata>& metadata) {
    _metadata.SetValue(metadata);
    FollowGroup();
    _hasJoinedLeague.SetValue(metadata.has_value());
}

void LeagueService::FollowGroup() {
    const PeltoConfig& config = _core.PeltoConfig();
    // Stops first, even when nothing new will be followed. Otherwise snapshots of the former group
    // would go on replacing the standings.
    _groupListener.Stop();
    if (!config.GameSupportsLeagues() || !_metadata.Value() || !_databaseRoot) return;
    const DailyGroupMetadata& group = _metadata.Value()->dailyGroup;
    _groupListener.Listen(_databaseRoot->Child("dailyGroups/" + config.GameId() + "/" + group.dayId + "/" + group.id));
}

void LeagueService::SetLeaguePlugin(std::shared_ptr<ILeaguePlugin> plugin) {
    if (!plugin) return PeltoAnalytics::ReportUnexpectedState("League plugin null");
    // The initial plugin is a NullLeaguePlugin, so any other type means that a game has set its
    // own. Both refusals only report and keep the present plugin, which therefore is never null
    // and can be dereferenced by LeaguePlugin().
    if (!dynamic_cast<NullLeaguePlugin*>(_leaguePlugin.get())) {
        return PeltoAnalytics::ReportUnexpectedState("League plugin already set");
    }
    _leaguePlugin = std::move(plugin);
}

void LeagueService::RequestStartFirstAttemptPopup(bool justJoinedLeagues) {
    const std::optional<int> next = _leaguePlayers.NextAttemptNumber().Value();
    if (!HasValidSession().Value() || !next) return;
    _leaguePlugin->RequestStartFirstAttempt(
        justJoinedLeagues, DescribeAttempt(*next, _leaguePlayers.CurrentPlayerGrid()));
}

// The order of the checks matters: joining comes first, then the results of a group from another
// day, and only then today's attempts. The standings say nothing about today until the first two
// have been ruled out.
void LeagueService::RequestNextAttemptAction(const LeagueAttemptActions& actions) const {
    if (!_hasJoinedLeague.Value()) return CallIfSet(actions.JoinLeague);
    const std::string displayId = CurrentLeague().Value().DisplayId;
    if (!HasValidSession().Value()) {
        return CallIfSet(actions.ViewResults, LeagueAttemptActions::ViewResultsData{displayId});
    }

    const bool isVip = _hasGameVip.Value();
    const Period period = _leagueTime.CurrentPeriod().Value();
    // The group's record lags behind the device, so the local events are laid over its grid before
    // an action receives it.
    const AttemptGrid grid =
        _attemptEvents.Overlay(_leaguePlayers.CurrentPlayerGrid(), _leagueTime.CurrentDay().Value(), isVip);
    if (const std::optional<int> next = _leaguePlayers.NextAttemptNumber().Value()) {
        CallIfSet(actions.AttemptAvailable, DescribeAttempt(*next, grid));
    } else if ((period == Period::First || period == Period::Second) && !isVip) {
        CallIfSet(actions.WaitForNextRound, LeagueAttemptActions::NextRoundData{displayId, EndOf(period), grid});
    } else {
        const int missed = CurrentPlayer().Value()->MissedAttemptsCount();
        CallIfSet(actions.LeagueComplete, LeagueAttemptActions::LeagueCompleteData{EndOf(Period::Third), missed, grid});
    }
}

// The day and both end dates are fixed at this call. The copy kept with a start event is what
// AttemptEvents later measures the finish against, even if the period has changed meanwhile.
// Attempt 4 gets the id "attempt4", the form of key that SetRecord reads back.
AttemptAvailableData LeagueService::DescribeAttempt(int attemptNumber, AttemptGrid grid) const {
    const Period period = _leagueTime.CurrentPeriod().Value();
    return {
        .LeagueDisplayId = CurrentLeague().Value().DisplayId,
        .AttemptNumber = attemptNumber,
        .AttemptId = "attempt" + std::to_string(attemptNumber),
        .CurrentPeriod = period,
        .PlayerGrid = std::move(grid),
        .CurrentRoundEndDate = EndOf(period),
        .LeagueEndDate = EndOf(Period::Third),
        .CurrentDay = _leagueTime.CurrentDay().Value(),
    };
}

Task<RoundService::StartRoundResponse> LeagueService::StartLeagueAttempt(AttemptAvailableData attempt) {
    const DynamicMap intent{{"type", "dailyGroupAttempt"}, {"attemptId", attempt.AttemptId}};
    const auto round = co_await _esportsService.AlertOnFailure(_esportsService.RequestStartRound(intent));
    // Logged only once the start has succeeded. If the await throws, no event is added and the
    // attempt does not show as missed.
    _attemptEvents.Add(StartAttemptEvent{round.RoundId, attempt});
    co_return round;
}

Task<> LeagueService::FinishLeagueAttempt(
    std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData) {
    // Logged before the request, so the time is that of the finish and not of the backend's reply.
    // It also has to copy roundId before the next statement moves it away.
    _attemptEvents.Add(FinishAttemptEvent{roundId, TimeUtility::TimeNow()});
    return _esportsService.FinishStandardRound(std::move(roundId), std::move(moves), analyticsData);
}

IReadableData<bool> LeagueService::HasLeagues() const {
    return _cloudProfile.PlayerAbilities().Map([&core = _core](const Profile::PlayerAbilitiesData& abilities) {
        // The game's own support is a must; after that, either the boot-up config or the player's
        // abilities is enough.
        return core.PeltoConfig().GameSupportsLeagues() &&
               (core.GameBootupConfig().HasLeagues() || abilities.AllowLeagues());
    });
}

IReadableData<bool> LeagueService::HasValidSession() const {
    const auto isOfDay = [](const std::optional<LeagueMetadata>& metadata, const std::string& day) {
        return metadata && metadata->dailyGroup.dayId == day;
    };
    // Depends on the day as well as the metadata, so it turns false when the UTC date changes
    // although the metadata stays the same.
    return MappedReadableData(isOfDay, _metadata, _leagueTime.CurrentDay());
}

IReadableData<bool> LeagueService::CanTakeAction() const {
    // Without a valid session the player can still join or view results, so that counts as an
    // action. Only a group of today with no next attempt gives false.
    const auto canAct = [](bool isValid, std::optional<int> next) { return !isValid || next.has_value(); };
    return MappedReadableData(canAct, HasValidSession(), _leaguePlayers.NextAttemptNumber());
}

IReadableData<std::string> LeagueService::CurrentLeagueId() const {
    return _metadata.Map(
        [](const std::optional<LeagueMetadata>& metadata) { return metadata ? metadata->leagueId : ""; });
}

IReadableData<LeagueConfig> LeagueService::CurrentLeague() const {
    return MappedReadableData(&LeaguesConfiguration::ConfigForId, _configuration, CurrentLeagueId());
}

IReadableData<int> LeagueService::CurrentLeagueNumber() const {
    return MappedReadableData(&LeaguesConfiguration::LeagueNumberForId, _configuration, CurrentLeagueId());
}

IReadableData<AttemptGrid> LeagueService::PlayerLeagueGrid() const {
    return CurrentPlayer().Map(&IDailyGroupMember::Grid);
}

IReadableData<LeagueAction> LeagueService::PlayerLeagueAction() const {
    // Member count, league and position are all observed, so the action follows a change in any of
    // them.
    const auto memberCount =
        _leaguePlayers.Members().Map([](const LeaguePlayers::MemberList& all) { return static_cast<int>(all.size()); });
    return MappedReadableData(&LeaguePlayers::PlayerLeagueAction, memberCount, CurrentLeague(), PlayerPosition());
}

} // namespace Orvak::Pelto::League
