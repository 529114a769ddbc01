/*
 * Turns the current league, its member list and two game-wide flags into a list of row
 * controllers, one for each member in list order. `Standings` combines the four sources and makes
 * a fresh list when they change. `OwnRow` then picks out the player's row, whose avatar can be
 * changed in place through `UpdateAvatar`. The tap handlers pass on to the panels of the shared
 * `ArcadeFactoryStack`.
 */
#include "Pelto/UI/Arcade/Cells/League/LeagueLeaderboardPlayerCellController.h"

#include "Base/Text.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

using namespace League;
using Row = LeagueLeaderboardPlayerCellController;

// Positions count from 1. With 20 members, `Promote` 5 and `Relegate` 5, the dividers fall below
// positions 5 and 15. The test for `Relegate > 0` keeps a league without relegation from drawing
// one below the last row, where `position == count - 0`.
Row::RowData DescribeMember(const IDailyGroupMember& member, int position, int count, LeagueTransition transition) {
    return {
        .Position = std::to_string(position),
        .ShowDivider =
            position == transition.Promote || (transition.Relegate > 0 && position == count - transition.Relegate),
        .LeagueAction = transition.ActionForPosition(position, count),
        .PlayerName = member.OrvakId().empty() ? "-" : member.OrvakId(),
        .Score = Text::Thousands(member.LeagueScore()),
        .PlayerLeagueGrid = member.Grid(),
        .IsVip = member.IsVip(),
    };
}

} // namespace

IObservable<LeaderboardRows> LeagueLeaderboardPlayerCellController::Standings(
    ArcadeFactoryStack& stack, bool allowShowSubscription) {
    // The lambda lives on in the returned observable and holds `stack` by reference, as do the
    // rows, so the stack must outlive both.
    const auto build = [&stack, allowShowSubscription](const LeagueConfig& league,
                           const LeaguePlayers::MemberList& members, bool hasGameVip, bool hasAvatars) {
        const int count = static_cast<int>(members.size());
        Rows rows;
        for (int position = 1; position <= count; ++position) {
            const IDailyGroupMember& member = *members[position - 1];
            RowData data = DescribeMember(member, position, count, league.TransitionForMemberCount(count));
            data.IsPlayer = member.UserId() == stack.Core().AuthControl().User().UserId();
            data.HasGameVip = hasGameVip;
            data.HasAvatars = hasAvatars;

            // The group's record holds the name and the avatar that the player had on joining.
            if (data.IsPlayer) data.PlayerName = stack.Services().CloudProfile().OrvakId().Value();
            // The player's parts are read once for each build and are not among the combined
            // sources, so a change of avatar between builds has to come through `UpdateAvatar`.
            const auto avatar =
                data.IsPlayer ? stack.Services().AvatarService().CurrentParts().Value() : member.AvatarMetadata();
            rows.push_back(std::make_shared<Row>(stack, std::move(data), avatar, allowShowSubscription));
        }
        return rows;
    };
    const LeagueService& service = stack.Services().LeagueService();
    const IObservable<bool> hasAvatars = stack.Services().AvatarService().GameHasAvatars();
    return CombineLatest(service.CurrentLeague(), service.LeaguePlayers().Members(), service.HasGameVip(), hasAvatars)
        .Map(build);
}

// The pointer is borrowed from `rows` and is good only while somebody still holds that row.
LeagueLeaderboardPlayerCellController* LeagueLeaderboardPlayerCellController::OwnRow(const Rows& rows) {
    for (const auto& row : rows)
        if (row->_data.IsPlayer) return row.get();
    return nullptr;
}

LeagueLeaderboardPlayerCellController::LeagueLeaderboardPlayerCellController(ArcadeFactoryStack& stack, RowData data,
    const std::optional<Avatar::CombinedMetadata>& avatar, bool allowShowSubscription)
    : _stack(stack),
      _data(std::move(data)),
      _avatarRenderer(std::make_shared<Avatar::AvatarBodyRendererController>()),
      _allowShowSubscription(allowShowSubscription) {
    // Without an avatar the renderer gets no metadata, and the palette flag keeps its initial
    // value.
    if (avatar) UpdateAvatar(*avatar);
}

void LeagueLeaderboardPlayerCellController::UpdateAvatar(const Avatar::CombinedMetadata& avatar) {
    _avatarRenderer->SetMetadata(avatar);
    // Metadata that is not valid brings up the palette icon instead.
    _showAvatarPalette.SetValue(!avatar.IsValid());
}

void LeagueLeaderboardPlayerCellController::AvatarTapped() const {
    if (_data.IsPlayer) _stack.OpenAvatarProfilePanel();
}

void LeagueLeaderboardPlayerCellController::NoVipGridTapped() const {
    if (_allowShowSubscription) _stack.OpenSubscriptionPanel();
}

} // namespace Orvak::Pelto::UI::Arcade
