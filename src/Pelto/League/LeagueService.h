#pragma once

#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/League/ILeaguePlugin.h"
#include "Pelto/League/LeaguePlayers.h"
#include "Pelto/League/Models/AttemptEvents.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/RoundService.h"

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::League {

/// The daily league: which league and group the player is in, the standings, and the attempts that a game plays.
class LeagueService final {
public:
    static constexpr std::string_view TopLeagueDisplayId = "pink";

    LeagueService(Platform::ICloudApp& app, PeltoCore& core, Profile::CloudProfile& cloudProfile,
        UI::WizardController& wizardController, IapService& iapService, Avatar::AvatarService& avatarService,
        Esports::EsportsService& esportsService);

    // The start-up's steps. The two requests do nothing in a game without leagues.
    void SetupDatabaseReference();
    Task<> LoadLeaguesConfiguration(std::string bearerToken);
    Task<> RequestLeagueData(std::string bearerToken);

    /// Places the player in a group of today. Yields its league, or nothing if the backend assigned none.
    Task<std::optional<LeagueConfig>> AssignDailyGroup();

    void ShowTutorialWizard(UI::Arcade::ArcadeFactoryStack& factoryStack);
    void ShowResultsWizard(UI::Arcade::ArcadeFactoryStack& factoryStack);
    /// Does nothing unless an attempt can be played now.
    void RequestStartFirstAttemptPopup(bool justJoinedLeagues);

    // For the game.
    /// Can be set once.
    void SetLeaguePlugin(std::shared_ptr<ILeaguePlugin> plugin);
    /// Calls the one of `actions` that is the player's next step.
    void RequestNextAttemptAction(const LeagueAttemptActions& actions) const;
    /// A failure also shows the fatal-error alert.
    Task<RoundService::StartRoundResponse> StartLeagueAttempt(AttemptAvailableData attempt);
    Task<> FinishLeagueAttempt(std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData);

    [[nodiscard]] ILeaguePlugin& LeaguePlugin() const { return *_leaguePlugin; }
    [[nodiscard]] const League::LeagueTime& LeagueTime() const { return _leagueTime; }
    [[nodiscard]] const League::LeaguePlayers& LeaguePlayers() const { return _leaguePlayers; }
    [[nodiscard]] static bool IsTopLeague(const LeagueConfig& league) { return league.DisplayId == TopLeagueDisplayId; }

    /// Whether this player is offered leagues at all.
    [[nodiscard]] IReadableData<bool> HasLeagues() const;
    [[nodiscard]] IReadableData<bool> HasJoinedLeague() const { return _hasJoinedLeague; }
    /// Whether the player's group is of today. After midnight it is yesterday's until the results have been seen.
    [[nodiscard]] IReadableData<bool> HasValidSession() const;
    /// False only while the player must wait for another attempt.
    [[nodiscard]] IReadableData<bool> CanTakeAction() const;
    [[nodiscard]] IReadableData<bool> HasGameVip() const { return _hasGameVip; }

    [[nodiscard]] IReadableData<LeaguesConfiguration> CurrentConfiguration() const { return _configuration; }
    [[nodiscard]] IReadableData<std::optional<LeagueMetadata>> CurrentLeagueMetadata() const { return _metadata; }
    /// The default config while the player is in no known league.
    [[nodiscard]] IReadableData<LeagueConfig> CurrentLeague() const;
    [[nodiscard]] IReadableData<int> CurrentLeagueNumber() const;

    [[nodiscard]] IReadableData<int> PlayerPosition() const { return _leaguePlayers.PlayerPosition(); }
    [[nodiscard]] IReadableData<MemberPointer> CurrentPlayer() const { return _leaguePlayers.CurrentPlayer(); }
    [[nodiscard]] IReadableData<AttemptGrid> PlayerLeagueGrid() const;
    /// Where the player would go if the day ended now.
    [[nodiscard]] IReadableData<LeagueAction> PlayerLeagueAction() const;

private:
    void SetLeagueData(const std::optional<LeagueMetadata>& metadata);
    void FollowGroup();
    [[nodiscard]] IReadableData<std::string> CurrentLeagueId() const;
    [[nodiscard]] AttemptAvailableData DescribeAttempt(int attemptNumber, AttemptGrid grid) const;

    Platform::ICloudApp& _app;
    PeltoCore& _core;
    Profile::CloudProfile& _cloudProfile;
    UI::WizardController& _wizardController;
    Avatar::AvatarService& _avatarService;
    Esports::EsportsService& _esportsService;

    IReadableData<bool> _hasGameVip;
    League::LeagueTime _leagueTime;
    League::LeaguePlayers _leaguePlayers;
    std::shared_ptr<ILeaguePlugin> _leaguePlugin = std::make_shared<NullLeaguePlugin>();
    Variable<bool> _hasJoinedLeague;
    Variable<LeaguesConfiguration> _configuration;
    Variable<std::optional<LeagueMetadata>> _metadata;
    AttemptEvents _attemptEvents;
    std::optional<Platform::DatabaseReference> _databaseRoot;
    DatabaseListener _groupListener;
};

} // namespace Orvak::Pelto::League
