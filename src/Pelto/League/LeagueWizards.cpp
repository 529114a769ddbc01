/*
 * Opens the league's tutorial and results wizards, each as a list of page controllers that share
 * the wizard controller's queue.
 */
#include "Pelto/League/LeagueService.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Wizards/League/LeagueResultsPages.h"
#include "Pelto/UI/Wizards/League/LeagueTutorialControllers.h"
#include "Pelto/UI/Wizards/WizardController.h"

namespace Orvak::Pelto::League {

void LeagueService::ShowTutorialWizard(UI::Arcade::ArcadeFactoryStack& factoryStack) {
    UI::WizardQueue& queue = _wizardController.WizardQueue();
    // All four pages are built before the wizard opens. Those that show avatars or points also get
    // the services they need for it, next to this one.
    _wizardController.OpenWizard({
        std::make_shared<UI::UnlockedLeagueStartPageController>(queue, *this, _avatarService),
        std::make_shared<UI::LeagueTablePageController>(queue, *this, _avatarService, _core.PeltoConfig()),
        std::make_shared<UI::LeagueAttemptsPageController>(queue, *this),
        std::make_shared<UI::LeaguePointsPageController>(queue, *this, factoryStack),
    });
}

void LeagueService::ShowResultsWizard(UI::Arcade::ArcadeFactoryStack& factoryStack) {
    UI::WizardQueue& queue = _wizardController.WizardQueue();
    // Only the first page receives the league service; the finish page works with the queue and
    // the factories alone.
    _wizardController.OpenWizard({
        std::make_shared<UI::LeagueResultsPageController>(queue, *this, factoryStack),
        std::make_shared<UI::LeagueResultsFinishPageController>(queue, factoryStack),
    });
}

} // namespace Orvak::Pelto::League
