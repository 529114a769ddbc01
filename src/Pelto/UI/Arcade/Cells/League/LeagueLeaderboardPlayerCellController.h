#pragma once

#include "Pelto/Avatar/Models/AvatarItems.h"
#include "Pelto/League/Models/DailyGroupAttempt.h"
#include "Pelto/League/Models/LeaguesConfiguration.h"

namespace Orvak::Pelto::Avatar {
class AvatarBodyRendererController;
}

namespace Orvak::Pelto::UI::Arcade {

class ArcadeFactoryStack;

/// A row of a group's standings. Only its avatar ever changes.
class LeagueLeaderboardPlayerCellController final {
public:
    struct RowData {
        std::string Position;
        bool ShowDivider = false; ///< Below it, where a zone of promotion or relegation ends or begins.
        League::LeagueAction LeagueAction = League::LeagueAction::Remain;
        std::string PlayerName;
        std::string Score;
        League::AttemptGrid PlayerLeagueGrid;
        bool IsVip = false;
        bool IsPlayer = false;
        bool HasGameVip = false; ///< Of the player who looks, who then sees everybody's attempts.
        bool HasAvatars = false;
    };

    using Rows = std::vector<std::shared_ptr<LeagueLeaderboardPlayerCellController>>;

    /// The rows of the player's group, built anew whenever anything in them changes.
    static IObservable<Rows> Standings(ArcadeFactoryStack& stack, bool allowShowSubscription);
    /// Null while the player is not listed.
    static LeagueLeaderboardPlayerCellController* OwnRow(const Rows& rows);

    LeagueLeaderboardPlayerCellController(ArcadeFactoryStack& stack, RowData data,
        const std::optional<Avatar::CombinedMetadata>& avatar, bool allowShowSubscription);

    [[nodiscard]] const RowData& Data() const { return _data; }
    [[nodiscard]] const auto& AvatarBodyRendererController() const { return _avatarRenderer; }
    /// The avatar is still to be made.
    [[nodiscard]] IReadableData<bool> ShowAvatarPalette() const { return _showAvatarPalette; }

    void UpdateAvatar(const Avatar::CombinedMetadata& avatar);
    void AvatarTapped() const;
    void NoVipGridTapped() const;

private:
    ArcadeFactoryStack& _stack;
    RowData _data;
    std::shared_ptr<Avatar::AvatarBodyRendererController> _avatarRenderer;
    Variable<bool> _showAvatarPalette;
    bool _allowShowSubscription;
};

using LeaderboardRows = LeagueLeaderboardPlayerCellController::Rows;

} // namespace Orvak::Pelto::UI::Arcade
