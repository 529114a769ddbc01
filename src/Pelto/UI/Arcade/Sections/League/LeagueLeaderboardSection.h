/*
 * Joins a group's standings with a strip of league badges. The controller keeps the latest rows as
 * state, while the badge list is derived on request and not stored; the view gives each list to a
 * cell list of its own.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/League/LeagueLadderCells.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueLeaderboardPlayerCell.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The standings of the player's group, under the badges of all leagues.
class LeagueLeaderboardSectionController final {
public:
    using Badges = std::vector<LeagueBadgeCellController>;

    explicit LeagueLeaderboardSectionController(ArcadeFactoryStack& stack);

    [[nodiscard]] IReadableData<Badges> BadgeCellControllers() const;
    [[nodiscard]] IReadableData<LeaderboardRows> LeaderboardCellControllers() const { return _rows; }
    void ViewAllLeagues() const;

private:
    ArcadeFactoryStack& _stack;
    Variable<LeaderboardRows> _rows;
    // Declared after _rows and so destroyed before it, which matters because the callbacks in this
    // group use _rows.
    SubscriptionGroup _subscriptionGroup;
};

class LeagueLeaderboardSection final : public ControllerView<LeagueLeaderboardSectionController> {
public:
    void Setup(std::shared_ptr<LeagueLeaderboardSectionController> controller);

private:
    void Build() override;

    CellList<LeagueBadgeCell> _badges;
    CellList<LeagueLeaderboardPlayerCell> _rows;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
