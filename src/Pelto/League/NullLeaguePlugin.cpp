/*
 * Supplies stock league visuals: one fixed name and colour for any display id, and icons picked by
 * type. A request to start a first attempt is reported to analytics as an unexpected state and
 * starts nothing.
 */
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/League/ILeaguePlugin.h"

namespace Orvak::Pelto::League {

std::string NullLeaguePlugin::IconFilenameForType(LeagueIconType type) {
    switch (type) {
    case LeagueIconType::Illustration: return "icon_league_illustration_purple";
    case LeagueIconType::IllustrationFlipped: return "icon_league_illustration_purple_flip";
    case LeagueIconType::Solid: return "icon_league_shield_solid_purple";
    case LeagueIconType::Outline: return "icon_league_shield_outline_purple";
    }
    return {};
}

void NullLeaguePlugin::RequestStartFirstAttempt(bool /*justJoinedLeagues*/, const AttemptAvailableData& /*attempt*/) {
    PeltoAnalytics::ReportUnexpectedState();
}

ILeaguePlugin::DisplayMetadata NullLeaguePlugin::DisplayMetadataForId(const std::string& /*displayId*/) {
    return {"Atlantic City", PeltoSwatch::BrandIndigo};
}

// The first request for a pair of id and type inserts an empty entry and loads the sprite into it;
// later requests return that entry. The file depends on the type alone, so two ids with the same
// type load the same picture into separate entries.
Engine::Sprite NullLeaguePlugin::SpriteAssetForId(const std::string& displayId, LeagueIconType type) {
    const auto [entry, isNew] = _imageCache.try_emplace({displayId, type});
    if (isNew) entry->second = Engine::Sprite::Load("Images/League/" + IconFilenameForType(type));
    return entry->second;
}

} // namespace Orvak::Pelto::League
