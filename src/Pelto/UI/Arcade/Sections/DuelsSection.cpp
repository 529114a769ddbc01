/*
 * Shows a titled card that opens the duels panel, with a ribbon when duel results can be claimed.
 * One count from the betting service drives both the ribbon's visibility and its text.
 */
#include "Pelto/UI/Arcade/Sections/DuelsSection.h"

#include "Base/Text.h"
#include "Pelto/Betting/BettingService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

IReadableData<bool> DuelsSectionController::HasResultsToClaim() const {
    return _stack.Services().BettingService().ClaimableDuelCount().Map([](int count) { return count > 0; });
}

IReadableData<std::string> DuelsSectionController::ResultsLabel() const {
    return _stack.Services().BettingService().ClaimableDuelCount().Map([](int count) {
        // Only a count of 1 uses the singular text. A count of 0 would give the plural one with
        // zero, but HasResultsToClaim() is false then and the ribbon is inactive.
        if (count == 1) return Tr("duels_card.result_ready");
        return Tr("duels_card.results_ready", {{"amount", Text::Thousands(count)}});
    });
}

void DuelsSectionController::CardTapped() const {
    _stack.OpenDuelsPanel();
}

void DuelsSection::Build() {
    // The chip has two refs: _resultsRibbon switches the whole chip on and off,
    // _resultsRibbonLabel receives its text.
    const Ui::Nodes pitch{
        Ui::Label{.text = Tr("duels_card.title"), .style = Theme::Heading.WithSize(20)},
        Ui::Label{.text = Tr("duels_card.description"), .style = Theme::Muted.WithColor(PeltoSwatch::Lighten20)},
        Theme::Chip({}, Theme::Bolts, &_resultsRibbonLabel).Margin({0, 8, 0, 0}).Ref(&_resultsRibbon),
    };
    const Ui::Nodes halves{
        Ui::Column{.gap = 2, .align = Ui::Align::Start, .children = pitch}.Grow(),
        Ui::Image{.sprite = "Images/Pelto/Art/Duel"}.Height(96),
    };
    const Ui::Node card = Theme::Card(
        Ui::Row{.gap = Theme::SmallGap, .children = halves}, PeltoSwatch::BlueDark20, PeltoSwatch::BlueDark70);
    // The tap handler sits on the card alone, so the section title above it does not open the
    // panel.
    const Ui::Nodes rows{
        SectionTitle(Tr("duels_panel.title")),
        card.OnTap(Call(&DuelsSectionController::CardTapped)).Named("DuelsCard"),
    };
    Ui::Build(*this, Ui::Column{.gap = 10, .children = rows});
}

void DuelsSection::Setup(std::shared_ptr<DuelsSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindActive(_resultsRibbon, Controller().HasResultsToClaim());
    Bind(_resultsRibbonLabel, Controller().ResultsLabel());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
