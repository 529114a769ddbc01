/*
 * Lists the tiers a player can duel for and opens the start panel for the chosen one. Whenever the
 * catalogue changes, the controller replaces its whole list with new cell controllers, each given
 * the tier, a select callback and the player's level. The panel watches that list and shows either
 * the heading with the cells or an empty state.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelTiersPanel.h"

#include "Pelto/Betting/BettingService.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelParts.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelsHeaderComponent.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

DuelTiersPanelController::DuelTiersPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::DuelTiers, "panel_duel_tiers") {
    UseCustomHeader(
        std::make_shared<DuelsHeaderComponentController>(stack, HeaderComponentFader(), Tr("duel_tiers.header")));
    // The level is read once, when this panel's controller is made, and every later rebuild hands
    // the cells that same value.
    const auto rebuild = [this, level = PlayerLevel()](const std::optional<Betting::BoltTiersMetadata>& catalogue) {
        const auto select = std::bind_front(&DuelTiersPanelController::SelectBoltTier, this);
        Tiers tiers;
        // A missing catalogue counts as an empty one, which brings up the empty state.
        for (const auto& tier : catalogue.value_or(Betting::BoltTiersMetadata()).boltTiers)
            tiers.push_back(std::make_shared<DuelTierController>(tier, select, level));
        _tiers.SetValue(std::move(tiers));
    };
    Services().BettingService().BoltTiers().Subscribe(rebuild).AddTo(_subscriptionGroup);
}

void DuelTiersPanelController::SelectBoltTier(const Betting::BoltTierMetadata& tier) {
    // Reads the level afresh and does not rely on the one the cells were given. A tier with a
    // minLevel of 5 opens at level 5 and does nothing at level 4.
    if (PlayerLevel() >= tier.minLevel) Stack().OpenDuelStartPanel(tier);
}

std::int64_t DuelTiersPanelController::PlayerLevel() const {
    return Services().EsportsService().EsportsBank().Value().Level;
}

void DuelTiersPanel::Build() {
    BuildPanel({
        .name = "DuelTiersPanel",
        .background = TopGlow(Theme::Accent),
        .contents =
            {
                DuelHeading(Tr("duel_tiers.title"), Tr("duel_tiers.description")).Ref(&_explanation),
                _tiers.In(Ui::Grid{.gap = Theme::Gap}),
                Theme::EmptyState("Swords", Tr("duel_tiers.empty_title"), Tr("duel_tiers.empty_description"))
                    .Margin({0, 120, 0, 0})
                    .Ref(&_noTiers),
            },
    });
}

void DuelTiersPanel::BindContents() {
    Watch(Controller().DuelTierControllers(), [this](const DuelTiersPanelController::Tiers& tiers) {
        _tiers.Show(tiers);
        // The explanation and the empty state depend on the same list, so exactly one of them
        // shows after each change.
        _explanation->SetActive(!tiers.empty());
        _noTiers->SetActive(tiers.empty());
    });
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
