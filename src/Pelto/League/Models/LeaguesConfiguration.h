#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvak::Pelto {
class DataObject;
}

namespace Orvak::Pelto::League {

struct DailyGroupMetadata {
    std::string dayId; ///< The league day, as "2030-01-15".
    std::string id;
};

/// The league and the group that the player was last assigned to.
struct LeagueMetadata {
    static LeagueMetadata FromDataObject(const DataObject& record);

    std::string leagueId;
    DailyGroupMetadata dailyGroup;
};

/// The ladder of leagues.
class LeaguesConfiguration final {
public:
    /// How many of a group's first members go up at the end of the day, and how many of its last go down.
    struct LeagueTransition {
        enum class LeagueAction { Promote, Remain, Relegate };

        int Promote = 0;
        int Relegate = 0;

        /// Positions count from 1. Where the two zones overlap, promotion wins.
        [[nodiscard]] LeagueAction ActionForPosition(int position, int memberCount) const;
    };

    struct LeagueConfig {
        int LeagueIndex = 0; ///< 0 is the lowest league.
        std::string LeagueId;
        std::string DisplayId; ///< Selects its name, colour and pictures in the game's league plug-in.
        float TicketMultiplier = 1;
        std::map<int, LeagueTransition> Transitions; ///< By the size of the group.

        /// In a group of a size that has no transition, everybody remains.
        [[nodiscard]] LeagueTransition TransitionForMemberCount(int memberCount) const;
    };

    LeaguesConfiguration() = default;
    /// Reads a record of leagues keyed "league0", "league1" and so on. Throws if one is malformed.
    explicit LeaguesConfiguration(const DataObject& leagues);

    /// In the text order of the keys, so "league10" comes before "league2".
    [[nodiscard]] const std::vector<LeagueConfig>& Configuration() const { return _configuration; }
    /// From the top league down.
    [[nodiscard]] std::vector<LeagueConfig> ConfigurationReverseOrder() const;

    /// The default config for an unknown id.
    [[nodiscard]] LeagueConfig ConfigForId(std::string_view leagueId) const;
    /// The top league is number 1.
    [[nodiscard]] int LeagueNumberForId(std::string_view leagueId) const;

    // The default config on an empty ladder.
    [[nodiscard]] LeagueConfig FirstLeague() const;
    [[nodiscard]] LeagueConfig TopLeague() const;

private:
    std::vector<LeagueConfig> _configuration;
};

using LeagueConfig = LeaguesConfiguration::LeagueConfig;
using LeagueTransition = LeaguesConfiguration::LeagueTransition;
using LeagueAction = LeagueTransition::LeagueAction;

} // namespace Orvak::Pelto::League
