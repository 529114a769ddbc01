#include "Pelto/Service/SupportedGamesService.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Core/UtilityPlugin.h"

namespace Orvak::Pelto {
namespace {

Dynamic Catalogue() {
    return Json::Parse(Engine::Resources::Load("Data/SupportedGames").value_or("{}"));
}

SupportedGameData GameWithId(std::string_view gameId) {
    const std::vector<SupportedGameData> games = SupportedGamesService::AllPromotedGames();
    const auto found = std::ranges::find(games, gameId, &SupportedGameData::GameId);
    return found == games.end() ? SupportedGameData() : *found;
}

} // namespace

std::vector<SupportedGameData> SupportedGamesService::AllPromotedGames() {
    const Dynamic catalogue = Catalogue();
    std::vector<SupportedGameData> games;
    for (const Dynamic& game : catalogue["games"].Items()) {
        games.push_back({
            .Name = game["name"].StringOr(),
            .GameId = game["gameId"].StringOr(),
            .AppIdentifier = game["appIdentifier"].StringOr(),
            .IconPath = game["iconPath"].StringOr(),
            .DownloadUrl = game["downloadUrl"].StringOr(),
        });
    }
    return games;
}

std::vector<std::string> SupportedGamesService::InstalledGameNames() {
    std::vector<std::string> names;
    for (const SupportedGameData& game : AllPromotedGames()) {
        if (UtilityPlugin::CanOpenUrl(game.AppIdentifier + "://open")) names.push_back(game.Name);
    }
    std::ranges::sort(names);
    return names;
}

std::string SupportedGamesService::GameNameFromId(std::string_view gameId) {
    return GameWithId(gameId).Name;
}

std::string SupportedGamesService::AppIdentifierFromId(std::string_view gameId) {
    return GameWithId(gameId).AppIdentifier;
}

IObservable<std::vector<SupportedGameData>> SupportedGamesService::SubscriptionGames() const {
    const DynamicList ids = Catalogue()["vipGameIds"].Items();
    std::vector<SupportedGameData> games = AllPromotedGames();
    std::erase_if(
        games, [&](const SupportedGameData& game) { return std::ranges::count(ids, Dynamic(game.GameId)) == 0; });
    return Observable::Just(std::move(games));
}

} // namespace Orvak::Pelto
