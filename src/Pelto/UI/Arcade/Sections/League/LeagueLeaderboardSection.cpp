/*
 * Shows the player's group as a list of rows, under a strip of league badges that opens the panel
 * about all leagues. The controller subscribes to the standings and stores the latest rows in its
 * own variable, which the view watches. A change of the player's avatar takes another path: it
 * updates the player's own row in place. Badges are worked out from two sources, the league
 * configuration and the current league's metadata.
 */
#include "Pelto/UI/Arcade/Sections/League/LeagueLeaderboardSection.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

using namespace League;
using Row = LeagueLeaderboardPlayerCellController;

LeagueLeaderboardSectionController::LeagueLeaderboardSectionController(ArcadeFactoryStack& stack) : _stack(stack) {
    // The rows are stored, not just passed on, because the avatar callback below has to search the
    // current ones. This subscription comes first, so standings that are delivered at once are
    // already there when an avatar arrives.
    Row::Standings(stack, true)
        .Subscribe([this](const LeaderboardRows& rows) { _rows.SetValue(rows); })
        .AddTo(_subscriptionGroup);

    const auto updateOwnAvatar = [this](const Avatar::CombinedMetadata& avatar) {
        // OwnRow may give a null pointer, and the avatar is then ignored. The update changes the
        // row's controller without setting _rows, so it doesn't send the list to the view again.
        if (Row* own = Row::OwnRow(_rows.Value())) own->UpdateAvatar(avatar);
    };
    stack.Services().AvatarService().CurrentMetadata().Subscribe(updateOwnAvatar).AddTo(_subscriptionGroup);
}

IReadableData<LeagueLeaderboardSectionController::Badges>
LeagueLeaderboardSectionController::BadgeCellControllers() const {
    const LeagueService& service = _stack.Services().LeagueService();
    // Capturing service by reference is valid after this method returns, because it names the
    // stack's own service and not a local object.
    const auto build = [&service](const LeaguesConfiguration& ladder, const std::optional<LeagueMetadata>& metadata) {
        Badges badges;
        // Without a current league there is no badge to mark, so the strip stays empty and doesn't
        // show the ladder unmarked.
        if (!metadata || metadata->leagueId.empty()) return badges;
        for (const LeagueConfig& league : ladder.Configuration()) {
            // The last argument marks the current league. With leagues a, b and c and the current
            // id b, the three badges get false, true and false, in the configuration's order.
            badges.emplace_back(service, league, league.LeagueId == metadata->leagueId);
        }
        return badges;
    };
    return MappedReadableData(build, service.CurrentConfiguration(), service.CurrentLeagueMetadata());
}

void LeagueLeaderboardSectionController::ViewAllLeagues() const {
    _stack.OpenAboutLeaguesPanel();
}

void LeagueLeaderboardSection::Build() {
    // The badges and the chevron form one row, so a tap on either opens the panel.
    const Ui::Row allLeagues{
        .gap = 2, .children = {_badges.In(Ui::Row{.gap = 2}), Theme::Icon("Chevron", Theme::FaintInk, 18)}};
    const Ui::Nodes heading{
        Ui::Label{.text = Tr("league_panel.your_group"), .style = Theme::Heading}.Grow(),
        allLeagues.Height(44).OnTap(Call(&LeagueLeaderboardSectionController::ViewAllLeagues)).Named("AllLeagues"),
    };
    const Ui::Nodes section{
        Ui::Row{.children = heading},
        _rows.In(Ui::Column{.padding = Theme::SmallGap}).Background(Theme::CardLook),
    };
    Ui::Build(*this, Ui::Column{.children = section});
}

void LeagueLeaderboardSection::Setup(std::shared_ptr<LeagueLeaderboardSectionController> controller) {
    // When Rebind returns false, no watches are added.
    if (!Rebind(std::move(controller))) return;
    Watch(Controller().BadgeCellControllers(),
        [this](const LeagueLeaderboardSectionController::Badges& badges) { _badges.Show(badges); });
    Watch(Controller().LeaderboardCellControllers(), [this](const LeaderboardRows& rows) { _rows.Show(rows); });
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
