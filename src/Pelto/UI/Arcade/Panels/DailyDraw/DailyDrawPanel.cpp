/*
 * Puts the daily draw panel together from four sections, each with its own controller. The panel
 * controller creates the section controllers up front, and BindContents hands each one to the
 * section that it adds. Whether there is a valid tournament decides if the rules and prizes are
 * visible; the stats and help sections are not tied to it.
 */
#include "Pelto/UI/Arcade/Panels/DailyDraw/DailyDrawPanel.h"

#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawHelpSection.h"
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawPrizesSection.h"
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawRulesSection.h"
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawStatsSection.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

using namespace Sections;

// The base is constructed before the members, which is what lets the help controller's argument
// call Core() here.
DailyDrawPanelController::DailyDrawPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::DailyDraw, "panel_daily_draw"),
      stats(std::make_shared<DailyDrawStatsSectionController>(stack)),
      rules(std::make_shared<DailyDrawRulesSectionController>(stack)),
      prizes(std::make_shared<DailyDrawPrizesSectionController>(stack)),
      help(std::make_shared<DailyDrawHelpSectionController>(Core().GameBootupConfig())) {
    UseStandardHeader();
}

IObservable<bool> DailyDrawPanelController::HasValidTournament() const {
    return Services().CloudTournament().IsValid();
}

void DailyDrawPanel::Build() {
    BuildPanel({.name = "DailyDrawPanel",
        .background = TopGlow(Theme::Tickets),
        .padding = {Theme::Gutter, 0, Theme::Gutter, Theme::Gutter}});
}

void DailyDrawPanel::BindContents() {
    AddSection<DailyDrawStatsSection>(Controller().stats);
    // Keeps the address of the section's owner object, so that the binding below can switch the
    // whole section on and off.
    const Ui::ObjectRef rules = &AddSection<DailyDrawRulesSection>(Controller().rules).Owner();
    const Ui::ObjectRef prizes = &AddSection<DailyDrawPrizesSection>(Controller().prizes).Owner();
    AddSection<DailyDrawHelpSection>(Controller().help);
    BindActive(rules, Controller().HasValidTournament());
    BindActive(prizes, Controller().HasValidTournament());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
