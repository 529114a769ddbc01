/*
 * Turns a league into the name, colour and picture that the game's plug-in gives it. Each factory
 * supplies a readable league, of which only the display id is kept, and the getters map that id
 * through the plug-in, so results follow a changing league. The service must outlive the display
 * and what its getters return.
 */
#include "Pelto/League/LeagueDisplay.h"

#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::League {

LeagueDisplay LeagueDisplay::Current(const LeagueService& service) {
    return {service, service.CurrentLeague()};
}

LeagueDisplay LeagueDisplay::First(const LeagueService& service) {
    return {service, service.CurrentConfiguration().Map(&LeaguesConfiguration::FirstLeague)};
}

LeagueDisplay LeagueDisplay::Top(const LeagueService& service) {
    return {service, service.CurrentConfiguration().Map(&LeaguesConfiguration::TopLeague)};
}

LeagueDisplay LeagueDisplay::Of(const LeagueService& service, LeagueConfig league) {
    // The source is constant, so this display stays with the given league.
    return {service, Observable::Just(std::move(league))};
}

IReadableData<ILeaguePlugin::DisplayMetadata> LeagueDisplay::Metadata() const {
    // Captures the service and not `this`, so the result does not depend on the display object,
    // which is often a temporary.
    return _displayId.Map(
        [&service = _service](const std::string& id) { return service.LeaguePlugin().DisplayMetadataForId(id); });
}

IReadableData<std::string> LeagueDisplay::Name() const {
    return Metadata().Map(&ILeaguePlugin::DisplayMetadata::Name);
}

IReadableData<Color> LeagueDisplay::LeagueColor() const {
    return Metadata().Map(&ILeaguePlugin::DisplayMetadata::LeagueColor);
}

IReadableData<Engine::Sprite> LeagueDisplay::Sprite(LeagueIconType type) const {
    return _displayId.Map([&service = _service, type](
                              const std::string& id) { return service.LeaguePlugin().SpriteAssetForId(id, type); });
}

std::string LeagueNumberText(int leagueNumber) {
    return Tr("league_panel.league_number", {{"leagueNumber", std::to_string(leagueNumber)}});
}

} // namespace Orvak::Pelto::League
