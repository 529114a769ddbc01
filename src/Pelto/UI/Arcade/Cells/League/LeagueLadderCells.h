#pragma once

#include "Pelto/League/Models/LeaguesConfiguration.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::League {
class LeagueService;
}

namespace Orvak::Pelto::UI::Arcade {

/// A league's shield, coloured only if it is the player's.
struct LeagueBadgeCellController {
    LeagueBadgeCellController(const League::LeagueService& service, const League::LeagueConfig& league, bool isCurrent);

    Engine::Sprite LeagueIcon;
    Color BadgeColor;
};

class LeagueBadgeCell final : public View {
public:
    void Setup(const LeagueBadgeCellController& controller);

private:
    void Build() override;

    Ui::ImageRef _badgeIcon;
};

/// A row of the table of all leagues.
struct LeagueAboutCellController {
    /// The whole table, from the top league down.
    static std::vector<LeagueAboutCellController> CreateTable(const League::LeagueService& service,
        const League::LeaguesConfiguration& ladder, const std::string& currentDisplayId);

    std::string LeagueName;
    std::string LeagueNumber;
    Color LeagueColor;
    Engine::Sprite LeagueIcon;
    bool IsCurrentLeague = false;
};

using LeagueTable = std::vector<LeagueAboutCellController>;

class LeagueAboutCell final : public View {
public:
    void Setup(const LeagueAboutCellController& controller);

private:
    void Build() override;

    Ui::ShapeRef _background;
    Ui::ImageRef _leagueIcon;
    Ui::LabelRef _nameLabel;
    Ui::LabelRef _numberLabel;
};

} // namespace Orvak::Pelto::UI::Arcade
