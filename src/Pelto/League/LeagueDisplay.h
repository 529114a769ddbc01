#pragma once

#include "Pelto/League/ILeaguePlugin.h"
#include "Pelto/League/Models/LeaguesConfiguration.h"

namespace Orvak::Pelto::League {

class LeagueService;

/// What the game's plug-in makes of a league, kept up to date as the league in question changes.
class LeagueDisplay final {
public:
    /// The player's league.
    static LeagueDisplay Current(const LeagueService& service);
    /// Where a new player starts.
    static LeagueDisplay First(const LeagueService& service);
    static LeagueDisplay Top(const LeagueService& service);
    static LeagueDisplay Of(const LeagueService& service, LeagueConfig league);

    [[nodiscard]] IReadableData<std::string> Name() const;
    [[nodiscard]] IReadableData<Color> LeagueColor() const;
    [[nodiscard]] IReadableData<Engine::Sprite> Sprite(LeagueIconType type) const;

private:
    LeagueDisplay(const LeagueService& service, const IReadableData<LeagueConfig>& league)
        : _service(service), _displayId(league.Map(&LeagueConfig::DisplayId)) {}

    [[nodiscard]] IReadableData<ILeaguePlugin::DisplayMetadata> Metadata() const;

    const LeagueService& _service;
    IReadableData<std::string> _displayId;
};

/// As "League 3".
std::string LeagueNumberText(int leagueNumber);

} // namespace Orvak::Pelto::League
