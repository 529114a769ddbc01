/*
 * Turns the backend's record of leagues into LeagueConfig values and answers questions about the
 * ladder. The constructor sorts the keys and passes each child to ReadLeague, which reads the
 * numbers out of the keys and throws when a required section is absent. The result is held in text
 * order of the keys, so lookups that depend on rank go by LeagueIndex instead. Lookups return
 * copies, with a default config where nothing matches.
 */
#include "Pelto/League/Models/LeaguesConfiguration.h"

#include "Pelto/Core/DataObject.h"
#include "Pelto/League/Utility/LeagueUtility.h"

#include <algorithm>

namespace Orvak::Pelto::League {
namespace {

DataObject RequiredChild(const DataObject& league, const std::string& key) {
    const std::optional<DataObject> child = league.OptionalChild(key);
    if (!child) throw FormatException("A league has no " + key + ".");
    return *child;
}

// Keys carry the group size: "members20" gives 20. An unreadable key counts as 0, so two of them
// collide and throw just as a repeated size does.
std::map<int, LeagueTransition> ReadTransitions(const DataObject& records) {
    std::map<int, LeagueTransition> transitions;
    for (const std::string& key : records.Keys()) {
        const DataObject record = records.ChildOrEmpty(key);
        const LeagueTransition transition{
            record.OptionalInt("promote").value_or(0), record.OptionalInt("relegate").value_or(0)};
        if (!transitions.emplace(LeagueUtility::ExtractNumber(key, "members"), transition).second) {
            throw FormatException("A league has two transitions for the group size of " + key + ".");
        }
    }
    return transitions;
}

// Absent ids become empty strings and an absent ticketMultiplier becomes 0, not the 1 of a default
// LeagueConfig. The rewards and transitions sections must exist, or RequiredChild throws.
LeagueConfig ReadLeague(const std::string& key, const DataObject& league) {
    return {
        .LeagueIndex = LeagueUtility::ExtractNumber(key, "league"),
        .LeagueId = league.OptionalString("leagueId").value_or(""),
        .DisplayId = league.OptionalString("displayId").value_or(""),
        .TicketMultiplier = RequiredChild(league, "rewards").OptionalFloat("ticketMultiplier").value_or(0),
        .Transitions = ReadTransitions(RequiredChild(league, "transitions")),
    };
}

} // namespace

LeagueMetadata LeagueMetadata::FromDataObject(const DataObject& record) {
    const DataObject group = record.ChildOrEmpty("dailyGroup");
    return {record.OptionalString("leagueId").value_or(""),
        {group.OptionalString("dayId").value_or(""), group.OptionalString("id").value_or("")}};
}

// With Promote 3, Relegate 2 and 10 members, positions 1 to 3 go up, 9 and 10 go down (above 10 -
// 2), and 4 to 8 remain. The tests for more than 0 keep a position outside the group from moving
// when that zone is empty.
LeagueAction LeagueTransition::ActionForPosition(int position, int memberCount) const {
    if (Promote > 0 && position <= Promote) return LeagueAction::Promote;
    if (Relegate > 0 && position > memberCount - Relegate) return LeagueAction::Relegate;
    return LeagueAction::Remain;
}

LeagueTransition LeagueConfig::TransitionForMemberCount(int memberCount) const {
    const auto found = Transitions.find(memberCount);
    return found == Transitions.end() ? LeagueTransition{} : found->second;
}

LeaguesConfiguration::LeaguesConfiguration(const DataObject& leagues) {
    std::vector<std::string> keys = leagues.Keys();
    // FirstLeague takes the front element, so it relies on "league0" sorting ahead of the other
    // keys.
    std::ranges::sort(keys);
    for (const std::string& key : keys) _configuration.push_back(ReadLeague(key, leagues.ChildOrEmpty(key)));
}

std::vector<LeagueConfig> LeaguesConfiguration::ConfigurationReverseOrder() const {
    std::vector<LeagueConfig> leagues = _configuration;
    // Compares the numbers, so league 10 comes ahead of league 9, unlike in the text order.
    // Leagues with an equal index keep their key order.
    std::ranges::stable_sort(leagues, std::greater{}, &LeagueConfig::LeagueIndex);
    return leagues;
}

LeagueConfig LeaguesConfiguration::ConfigForId(std::string_view leagueId) const {
    const auto found = std::ranges::find(_configuration, leagueId, &LeagueConfig::LeagueId);
    // The test for an empty id matters because a league without a leagueId is stored with an empty
    // one and would otherwise match.
    return leagueId.empty() || found == _configuration.end() ? LeagueConfig{} : *found;
}

int LeaguesConfiguration::LeagueNumberForId(std::string_view leagueId) const {
    // With 5 leagues, index 4 gives 1 and index 0 gives 5. This holds while the indexes run from 0
    // without gaps. An unknown id has the default index 0 and so gets the number of the lowest
    // league.
    return static_cast<int>(_configuration.size()) - ConfigForId(leagueId).LeagueIndex;
}

LeagueConfig LeaguesConfiguration::FirstLeague() const {
    return _configuration.empty() ? LeagueConfig{} : _configuration.front();
}

LeagueConfig LeaguesConfiguration::TopLeague() const {
    // Goes through the numeric order because the last key in text order may be "league9" even when
    // "league10" exists.
    return _configuration.empty() ? LeagueConfig{} : ConfigurationReverseOrder().front();
}

} // namespace Orvak::Pelto::League
