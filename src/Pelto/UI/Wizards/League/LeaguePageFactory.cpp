#include "Pelto/UI/Wizards/League/LeaguePageFactory.h"

#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Wizards/League/LeagueResultsPages.h"
#include "Pelto/UI/Wizards/League/LeagueTutorialPages.h"

namespace Orvak::Pelto::UI {

void LeaguePageFactory::CreatePage(
    const std::shared_ptr<LeaguePageControllerBase>& controller, Engine::Object& parent) {
    ViewFactory<LeaguePageControllerBase>()
        .Shows<UnlockedLeagueStartPageController, UnlockedLeagueStartPage>()
        .Shows<LeagueTablePageController, LeagueTablePage>()
        .Shows<LeagueAttemptsPageController, LeagueAttemptsPage>()
        .Shows<LeaguePointsPageController, LeaguePointsPage>()
        .Shows<LeagueResultsPageController, LeagueResultsPage>()
        .Shows<LeagueResultsFinishPageController, LeagueResultsFinishPage>()
        .Create(controller, parent);
}

} // namespace Orvak::Pelto::UI
