/*
 * Lists the draw's rules and offers a button to the full terms. The controller builds the list of
 * rules once, at construction, from the game's config, and the view shows it as it stands. The
 * terms are looked up only at a tap, by the event id that the draw holds at that moment.
 */
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawRulesSection.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

DailyDrawRulesSectionController::DailyDrawRulesSectionController(ArcadeFactoryStack& stack)
    : _stack(stack), _rules{Tr("daily_draw_panel.rule_one"), Tr("daily_draw_panel.rule_two")} {
    // The jackpot rule goes between rules two and three, so the list has four entries with
    // jackpots and three without. Boosts change only its wording, and have no effect in a game
    // without jackpots.
    if (const GameBootupConfig& config = stack.Core().GameBootupConfig(); config.HasJackpots()) {
        _rules.push_back(Tr(config.HasBoosts() ? "daily_draw_panel.rule_progressive_jackpot"
                                               : "daily_draw_panel.rule_progressive_jackpot_no_boosts"));
    }
    _rules.push_back(Tr("daily_draw_panel.rule_three"));
}

void DailyDrawRulesSectionController::ShowTermsAndConditions() {
    // Copied, so the check and the panel below work on the same id.
    const std::string eventId = _stack.Services().CloudTournament().EventIdData().Value().EventId;
    // With no event there are no terms to open: the tap is reported as an error, and neither the
    // analytics event nor the panel follows.
    if (eventId.empty()) return OLog::Error("Error, this terms button should not be visible");
    AnalyticsManager::LogTapExternalLink(AnalyticsManager::ExternalLinkName::TermsConditions);
    _stack.OpenTermsConditionsPanel(eventId);
}

void DailyDrawRulesSection::Build() {
    const Ui::Node fullRules = Theme::Button({
        .text = Tr("daily_draw_panel.full_rules"),
        .kind = Theme::ButtonKind::Secondary,
        .small = true,
        .onTap = Call(&DailyDrawRulesSectionController::ShowTermsAndConditions),
    });
    const Ui::Nodes card{_ruleCells.In(Ui::Column{.gap = Theme::Gap}), fullRules.Named("FullRules")};
    Ui::Build(*this, Ui::Column{
                         .gap = Theme::Gap,
                         .children =
                             {
                                 SectionTitle(Tr("daily_draw_panel.rules_title")),
                                 Theme::Card(Ui::Column{.gap = Theme::Gutter, .children = card}),
                             },
                     });
}

void DailyDrawRulesSection::Setup(std::shared_ptr<DailyDrawRulesSectionController> controller) {
    // The rules don't change after construction, so they are shown once here rather than watched.
    if (Rebind(std::move(controller))) ShowRules(_ruleCells, Controller().DailyDrawRules());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
