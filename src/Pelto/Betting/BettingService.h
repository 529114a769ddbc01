#pragma once

#include "Pelto/Betting/DuelLists.h"
#include "Pelto/Betting/IBettingPlugin.h"
#include "Pelto/Betting/Models/BoltTiersMetadata.h"
#include "Pelto/Database/DatabaseListener.h"

namespace Orvak::Platform {
class ICloudApp;
}

namespace Orvak::Pelto::Profile {
class CloudProfile;
}

namespace Orvak::Pelto::Esports {
class EsportsService;
}

namespace Orvak::Pelto::Betting {

/// Bolt duels: the tiers, the player's duels, and the start and the settlement of one.
class BettingService final {
public:
    static constexpr std::size_t MaxListedDuels = 200;

    BettingService(Platform::ICloudApp& app, PeltoCore& core, Profile::CloudProfile& cloudProfile,
        Esports::EsportsService& esportsService);

    // The start-up's steps, which do nothing in a game without duels.
    void SetupDatabaseReference();
    /// A failure is only reported.
    Task<> InitBoltTiers(std::string idToken);

    /// Whether duels are offered to this player.
    [[nodiscard]] IReadableData<bool> GameHasBetting() const { return _gameHasBetting; }
    [[nodiscard]] IReadableData<std::optional<BoltTiersMetadata>> BoltTiers() const { return _boltTiers; }
    /// The duel being played, from its start until `DuelAboutToEnd`.
    [[nodiscard]] IReadableData<std::optional<DuelMatchData>> CurrentDuelMatchData() const { return _currentDuel; }
    [[nodiscard]] IReadableData<DuelMatchWrappers> ActiveDuels() const { return _lists.Active(); }
    [[nodiscard]] IReadableData<DuelMatchWrappers> ArchivedDuels() const { return _lists.Archived(); }
    [[nodiscard]] IReadableData<int> ClaimableDuelCount() const { return _lists.ClaimableCount(); }

    // For the arcade.
    /// Has the game's plug-in start a duel, and lasts at least `minimumDuration` unless that fails.
    Task<> PlayDuelForTier(std::string tierId, TimeSpan minimumDuration);
    /// Asks for the result or the refund. A failure is only reported.
    Task<> ClaimDuelReward(std::string duelId);
    void DuelAboutToEnd();

    // For the game.
    [[nodiscard]] IBettingPlugin& BettingPlugin() const { return *_bettingPlugin; }
    /// Only the first is accepted.
    void SetBettingPlugin(std::shared_ptr<IBettingPlugin> plugin);
    /// Pays the entry fee. A failure also shows the fatal-error alert.
    Task<RoundService::StartDuelRoundResponse> StartDuelRound(std::string tierId);
    Task<> FinishDuelRound(std::string roundId, std::vector<std::string> moves, DynamicMap analyticsData);

private:
    [[nodiscard]] bool GameSupportsBetting() const;
    Task<> LoadDuels(Platform::DatabaseQuery query);
    void FollowCurrentDuel(const IBettingPlugin::StartedRound& round);
    void DuelChanged(const Platform::DataSnapshot& snapshot);
    void CurrentDuelChanged(const Platform::DataSnapshot& snapshot);

    Platform::ICloudApp& _app;
    PeltoCore& _peltoCore;
    Esports::EsportsService& _esportsService;
    std::shared_ptr<IBettingPlugin> _bettingPlugin = std::make_shared<NullBettingPlugin>();
    Variable<bool> _gameHasBetting{false};
    Variable<std::optional<BoltTiersMetadata>> _boltTiers;
    Variable<std::optional<DuelMatchData>> _currentDuel;
    DuelLists _lists;
    std::optional<Platform::DatabaseReference> _duelsReference;
    DatabaseListener _duelsListener;
    DatabaseListener _currentDuelListener;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::Betting
