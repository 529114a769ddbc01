#include "Pelto/UI/Wizards/League/LeagueTutorialControllers.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Wizards/WizardQueue.h"

namespace Orvak::Pelto::UI {

using namespace League;

IReadableData<std::vector<ParticleSpriteMap>> UnlockedLeagueStartPageController::ParticleSprites() const {
    return _service.CurrentConfiguration().Map([&service = _service](const LeaguesConfiguration& ladder) {
        std::vector<ParticleSpriteMap> sprites;
        for (std::size_t index = 0; index < std::min(MaxCrests, ladder.Configuration().size()); ++index) {
            const auto type = index % 2 == 0 ? LeagueIconType::IllustrationFlipped : LeagueIconType::Illustration;
            const Engine::Sprite crest =
                service.LeaguePlugin().SpriteAssetForId(ladder.Configuration()[index].DisplayId, type);
            sprites.push_back({static_cast<ParticleSpriteType>(index), crest});
        }
        return sprites;
    });
}

IReadableData<std::string> UnlockedLeagueStartPageController::Description() const {
    return _avatarService.GameHasAvatars().Map([](bool hasAvatars) {
        return Tr(hasAvatars ? "league_tutorial.join_description_avatars" : "league_tutorial.join_description");
    });
}

void LeagueLessonPageController::PageAboutToShow() {
    _pageIndicator.RefreshIndexes(WizardQueue().PagableCount(), WizardQueue().PageIndex(*this));
}

IReadableData<Color> LeagueLessonPageController::PageBackgroundColor() const {
    return LeagueDisplay::First(_service).LeagueColor();
}

IReadableData<Engine::Sprite> LeagueLessonPageController::SheetIcon() const {
    return LeagueDisplay::First(_service).Sprite(LeagueIconType::IllustrationFlipped);
}

Engine::Sprite LeagueTablePageController::GameIcon() const {
    return _config.GameIcon();
}

const std::string& LeagueTablePageController::GameName() const {
    return _config.gameName;
}

IReadableData<Arcade::LeagueTable> LeagueTablePageController::LeaguesList() const {
    return _service.CurrentConfiguration().Map([&service = _service](const LeaguesConfiguration& ladder) {
        return Arcade::LeagueAboutCellController::CreateTable(service, ladder, {});
    });
}

IReadableData<std::string> LeagueTablePageController::TableDescription() const {
    const auto describe = [](const std::string& topLeagueName, bool hasAvatars) {
        if (!hasAvatars) return Tr("league_tutorial.table_description");
        return Tr("league_tutorial.table_description_avatars", {{"leagueName", topLeagueName}});
    };
    return MappedReadableData(describe, LeagueDisplay::Top(_service).Name(), _avatarService.GameHasAvatars());
}

void LeagueTablePageController::CloseTutorial() const {
    WizardQueue().ForceCloseWizard();
}

IReadableData<std::string> LeaguePointsPageController::ActionButtonTitle() const {
    return _service.HasJoinedLeague().Map(
        [](bool hasJoined) { return Tr(hasJoined ? "league_panel.close" : "league_panel.join_league"); });
}

void LeaguePointsPageController::PerformTutorialAction() {
    if (_service.HasJoinedLeague().Value()) return MoveToNext();
    JoinLeague();
}

void LeaguePointsPageController::JoinLeague() {
    _stack.Core().JobRunner().Run("join_league", [this, keepAlive = shared_from_this()]() -> Task<> {
        if (const std::optional<LeagueConfig> league = co_await _service.AssignDailyGroup()) {
            Welcome(*league);
        } else {
            PeltoAnalytics::ReportUnexpectedState("Failed to join league");
            MoveToNext();
        }
    });
}

void LeaguePointsPageController::Welcome(const LeagueConfig& league) {
    const std::string name = LeagueDisplay::Of(_service, league).Name().Value();
    const Popups::CommonAlertData welcome{
        .Title = Tr("league_panel.welcome", {{"leagueName", name}}),
        .Description = Tr("league_panel.welcome_description"),
        .PrimaryButtonTitle = Tr("league_panel.ok"),
        .PrimaryAction = [page = shared_from_this()] { page->MoveToNext(); },
    };
    Popups::ShowAlert(_stack.Core().PopupsStack(), welcome);
    _stack.OpenLeaguePanel({.JustJoinedLeagues = true, .ShowStartButton = true});
}

} // namespace Orvak::Pelto::UI
