/*
 * Registers the league panels and their header, and decides where a player who asks for leagues
 * ends up. OpenLeagues reads the league service's state once, at the call, and each of its paths
 * ends by opening home.
 */
#include "Pelto/League/LeagueService.h"
#include "Pelto/UI/Arcade/Panels/League/AboutLeaguesPanel.h"
#include "Pelto/UI/Arcade/Panels/League/LeaguePanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

using namespace Panels;

void AddLeagueViews(ArcadeViews& views) {
    views.panels.Shows<LeaguePanelController, LeaguePanel>();
    views.panels.Shows<AboutLeaguesPanelController, AboutLeaguesPanel>();
    views.headers.Shows<LeagueHeaderComponentController, LeagueHeaderComponent>();
}

void ArcadeFactoryStack::OpenLeaguePanel(LeaguePanelMetadata panelMetadata) {
    Open<LeaguePanelController>(ArcadePanelType::League, panelMetadata);
}

void ArcadeFactoryStack::OpenAboutLeaguesPanel() {
    Open<AboutLeaguesPanelController>(ArcadePanelType::AboutLeagues);
}

void ArcadeFactoryStack::OpenLeagues() {
    League::LeagueService& leagues = _services.LeagueService();
    // A valid session wins over the joined check. Home is opened with League as its request,
    // rather than the league panel directly.
    if (leagues.HasValidSession().Value()) return OpenHomePanel(ArcadePanelType::League);
    if (leagues.HasJoinedLeague().Value()) {
        leagues.ShowResultsWizard(*this);
    } else {
        leagues.ShowTutorialWizard(*this);
    }
    // Reached after either wizard call, this time with no league request.
    OpenHomePanel();
}

} // namespace Orvak::Pelto::UI::Arcade
