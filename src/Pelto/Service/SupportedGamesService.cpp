/*
 * Reads the packaged list of games and builds from it the rows that the arcade shows. The static
 * lookups parse the resource anew at each call and share nothing, while an instance keeps the ids
 * of the membership games from its construction. `LoadCrossPromoRewards` joins the list with the
 * rewards and publishes the rows; database references, listeners and resume events then go to
 * whichever promoted rows exist at that moment, so they have no effect on rows loaded later.
 */
#include "Pelto/Service/SupportedGamesService.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/UI/Arcade/Cells/MoreGamesCellController.h"
#include "Pelto/UI/Arcade/Cells/SubscriptionGameItemController.h"
#include "Platform/Device.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {
namespace {

Dynamic Catalogue() {
    // A resource that cannot be loaded counts as an empty object, which leads to no games rather
    // than a failure.
    return Json::Parse(Engine::Resources::Load("Data/SupportedGames").value_or("{}"));
}

SupportedGameData GameWithId(std::string_view gameId) {
    const std::vector<SupportedGameData> games = SupportedGamesService::AllPromotedGames();
    const auto found = std::ranges::find(games, gameId, &SupportedGameData::GameId);
    // Returns a copy, because the list ends with this function. Of games with the same id the
    // first counts.
    return found == games.end() ? SupportedGameData() : *found;
}

/// A member that is absent keeps its default; one of the wrong kind throws.
template <class T, class Read>
T Member(const DynamicMap& record, const std::string& name, T fallback, Read read) {
    const Dynamic& value = record[name];
    // `read` is a pointer to a member such as `&Dynamic::AsInt`, so a single template serves flags
    // and numbers. The null test comes first so that an absent member never reaches the strict
    // conversion.
    return value.IsNull() ? fallback : (value.*read)();
}

} // namespace

CrossPromoTickets CrossPromoTickets::Read(const Dynamic& record) {
    const DynamicMap& members = record.AsMap();
    return {
        .enablePromotion = Member(members, "enablePromotion", false, &Dynamic::AsBool),
        .isNewGame = Member(members, "isNewGame", false, &Dynamic::AsBool),
        .ticketBonus = Member(members, "ticketBonus", 0, &Dynamic::AsInt),
    };
}

SupportedGamesService::SupportedGamesService(PeltoCore& core, Profile::CloudProfile& cloudProfile)
    : _core(core), _cloudProfile(cloudProfile) {
    // Kept in a local so that the parsed tree outlives the loop over its items.
    const Dynamic catalogue = Catalogue();
    for (const Dynamic& id : catalogue["vipGameIds"].Items()) _vipGamesIds.push_back(id.StringOr());
}

SupportedGamesService::~SupportedGamesService() = default;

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
        // A game counts as installed when the device can open its link. This app is not left out
        // of the list.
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

void SupportedGamesService::LoadCrossPromoRewards(const Dynamic& rewards) {
    Pelto::CrossPromoRewards read;
    if (!rewards.IsNull()) {
        // Every record is read before anything is replaced, so a malformed one throws with the
        // earlier rewards and rows intact.
        for (const auto& [gameId, record] : rewards.AsMap()) read.emplace(gameId, CrossPromoTickets::Read(record));
    }
    LoadCrossPromoRewards(read);
}

void SupportedGamesService::LoadCrossPromoRewards(const Pelto::CrossPromoRewards& rewards) {
    _crossPromoRewards.SetValue(rewards);
    const std::vector<SupportedGameData> games = AllPromotedGames();
    const std::string ownApp = Platform::Current().device.AppIdentifier();

    PromotedGameCells cells;
    for (const SupportedGameData& game : games) {
        // The list contains this app too, and it must not promote itself.
        if (game.AppIdentifier == ownApp) continue;
        const auto reward = rewards.find(game.GameId);
        // A row needs both a record and its flag: a game without a record, or with
        // `enablePromotion` false, gets none.
        if (reward == rewards.end() || !reward->second.enablePromotion) continue;
        auto& cell = cells.emplace_back(std::make_shared<UI::MoreGamesCellController>(_core, _cloudProfile, game));
        // The reward is set before the rows are published, so observers receive cells that already
        // have it.
        cell->UpdateCrossPromoReward(reward->second);
    }
    // Published in one step, so that observers never see a half-built list.
    _promotedGames.SetValue(std::move(cells));

    SubscriptionGameItems items;
    for (const SupportedGameData& game : games) {
        // Membership rows depend on the ids alone. A game listed there appears even if it has no
        // reward or is this app.
        if (std::ranges::find(_vipGamesIds, game.GameId) != _vipGamesIds.end())
            items.push_back(std::make_shared<UI::SubscriptionGameItemController>(game));
    }
    _subscriptionGames.SetValue(std::move(items));
}

void SupportedGamesService::SetupDatabaseReferences() {
    _defaultDbRef = DatabaseUtility::DefaultDatabaseRootReference();
    // Reaches the rows that exist now, so call it after the rewards are loaded, and again after
    // each reload.
    for (const auto& cell : _promotedGames.Value()) cell->SetupDatabaseReferences(*_defaultDbRef);
}

void SupportedGamesService::EnableListeners(bool enable) {
    // Rows built by a later load do not inherit this setting; it has to be applied to them again.
    for (const auto& cell : _promotedGames.Value()) cell->EnableListeners(enable);
}

void SupportedGamesService::OnApplicationResume() {
    for (const auto& cell : _promotedGames.Value()) cell->RefreshState();
}

} // namespace Orvak::Pelto
